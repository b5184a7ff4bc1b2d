#!/usr/bin/env python3
"""The sewer level update for erf connections worked out apart from the
program, from its rules as written, for the networks a test dumps one a
line (JSON): the sewer records and erf connections as the tables hold them,
the settings text, and what the program left in the table and listed.
Prints each difference and, last, "mismatches N"."""
import json
import math
import sys


def tol(a):
    return abs(a) * 1e-12 + 1e-12


def exceeds(a, b):
    return a - tol(a) > b


def below(a, b):
    return a + tol(a) < b


def is_zero(a):
    return abs(a) <= 1e-12


def stored(value, decimals):
    # As a numeric field keeps it: the nearest text of its decimals.
    return float('%.*f' % (decimals, value))


def parse_settings(text):
    sections, current = {}, None
    for line in text.split('\n'):
        line = line.strip()
        if line.startswith('[') and line.endswith(']'):
            current = sections.setdefault(line[1:-1], {})
        elif '=' in line and current is not None:
            key, value = line.split('=', 1)
            current[key] = value
    return sections


def minimum_slope(settings, link_type, size1, size2):
    n = 1
    while True:
        section = settings.get('Link Type %d' % n, {})
        name = section.get('Name', '')
        if not name:
            return 0.5
        n += 1
        if name != link_type:
            continue
        kind = section.get('Type', 'Pipe')
        field = {'Pipe': 4, 'Box': 5, 'Custom': 5, 'Portal': 7}.get(kind)
        if field is None:
            return 0.5
        rows, m = [], 1
        while section.get('Set%d' % m, ''):
            rows.append(section['Set%d' % m].split(','))
            m += 1

        def number(row, i):
            return float(row[i - 1]) if len(row) >= i and row[i - 1].strip() else None

        for at, row in enumerate(rows):
            if number(row, 1) != size1:
                continue
            if kind != 'Pipe':
                row = next((r for r in rows[at:] if number(r, 1) == size1 and number(r, 2) == size2), None)
            if row is None:
                break
            value = number(row, field)
            return 0.5 if value is None else value
        # no row of the sizes here: a later section of the name may have one


def update(net):
    recs = [dict(r, done=0) for r in net['links']]
    cons = net['cons']
    settings = parse_settings(net['settings'])
    design = settings.get('Design Parameters', {})
    vmin = float(design.get('Minimum Velocity', 0.7))
    full_bore = float(design.get('Full Bore Velocity', 0)) != 0
    increment = float(settings.get('ErfConType Increment', {}).get('Set1', 0))
    outfalls = settings.get('Analysis', {})
    previous = [(r['node'][:25], r['fi'], r['fs']) for r in recs
                if not is_zero(r['fi']) or not is_zero(r['fs'])]
    rows, messages = [], []
    if not recs:
        return recs, rows, messages, False
    link_order, nodes, inflows = {}, {}, {}
    for i, r in enumerate(recs):
        link_order.setdefault((r['subnet'], r['branch'], r['link']), i)
        nodes.setdefault(r['node'], i)
        inflows.setdefault(r['next'], []).append(i)
    top = max((r['subnet'], r['branch'], r['link']) for r in recs)[0]
    if top == 0:
        return recs, rows, ['zero'], False

    def update_link(i):
        r = recs[i]
        p, q, L, s, fi, fs = r['in'], r['out'], r['len'], r['slope'], r['fi'], 0.0
        v = r['fvel'] if full_bore else r['vel']
        smin = minimum_slope(settings, r['type'], r['size1'], r['size2'])
        m = nodes.get(r['next']) if r['next'] else None
        if m is not None:
            p4, p3, mb = recs[m]['in'], recs[m]['fi'], recs[m]['bottom']
        else:
            p4, p3, mb = q, 0.0, ''
        up = down = 0.0
        for c in cons:
            if c['node'] != r['node'] or c['type'] != 'Not possible':
                continue
            level = c['il'] - increment
            if exceeds(level, c['max']):
                level = c['max']
            d = c['dist']
            if below(L / 2, d):
                g = (p - up - level) / d * 100
                g = smin if exceeds(smin, g) else g
                need = q - (p - up - L * g / 100)
                if below(down, need):
                    down = need
                continue
            need = p - (level + d * smin / 100)
            if exceeds(L - d, 0):
                g = (level - q) / (L - d) * 100
                if not exceeds(smin, g):
                    need = p - (q + L * g / 100)
            if below(up, need):
                up = need

        def slope_rule(velocity):
            nonlocal s
            if is_zero(L):
                return
            g = (fi - q) / L * 100
            if exceeds(s, g) and not exceeds(smin, g) and (not velocity or below(vmin, v)):
                s = g
            elif exceeds(smin, g):
                s = smin

        def outlet_rule():
            nonlocal p3, fs
            o = fi - L * s / 100
            if mb not in ('Invert', 'Soffit', 'Drop'):
                try:
                    o -= float(mb)
                except ValueError:
                    pass
            if exceeds(p4, o):
                if is_zero(p3) or exceeds(p3, o):
                    p3 = o
            elif mb == 'Drop':
                fs = s

        def drop_rule():
            nonlocal p3, fs
            if mb != 'Drop':
                if is_zero(p3) or exceeds(p3, p4 - down):
                    p3 = p4 - down
                if not is_zero(L):
                    step = q - p4
                    if exceeds(smin, (fi - (p3 + step)) / L * 100):
                        p3 = fi - smin * L / 100 - step
                return
            t = q - down
            # a next node not fixed is judged by its inlet alone
            if p4 + tol(p4) >= t or (not is_zero(p3) and p3 + tol(p3) >= t):
                p3 = t
                if not is_zero(L):
                    fs = (fi - p3) / L * 100
                if exceeds(smin, fs):
                    fs, p3 = smin, fi - smin * L / 100
            elif not is_zero(L):
                g = (fi - t) / L * 100
                fs = smin if exceeds(smin, g) else g

        if not is_zero(up):
            up += 0.05
            if is_zero(fi) or exceeds(fi, p - up):
                fi = p - up
            if is_zero(down):
                slope_rule(True)
                outlet_rule()
        elif is_zero(fi):
            fi = p
        if not is_zero(down):
            down += 0.05
            drop_rule()
        if is_zero(up) and is_zero(down) and not is_zero(fi):
            slope_rule(False)
            outlet_rule()
        # compared and listed as the fields hold them
        fi, fs = stored(fi, 3), stored(fs, 6)
        r['fi'], r['fs'], r['frs'] = fi, fs, 0.0
        for node, before_fi, before_fs in previous:
            if node != r['node'][:25]:
                continue

            def differ(a, b):
                # rounded half up, as the program's rounding does
                ra, rb = math.floor(a * 1000 + 0.5) / 1000, math.floor(b * 1000 + 0.5) / 1000
                return abs(ra - rb) > abs(ra) * 1e-12 + 1e-12

            if differ(fi, before_fi) or differ(fs, before_fs):
                rows.append([r['node'], before_fi, before_fs, fi, fs, r['x'], r['y']])
        if not is_zero(p3) and m is not None:
            recs[m]['fi'] = stored(p3, 3)

    branches = {}

    def walk(a, b):
        if (a, b) in branches:
            return
        branches[(a, b)] = 'walking'
        for n in range(1, 10000):
            i = link_order.get((a, b, n))
            if i is None:
                break
            if recs[i]['node']:
                for j in inflows.get(recs[i]['node'], []):
                    other = (recs[j]['subnet'], recs[j]['branch'])
                    if recs[j].get('del') or other == (a, b) or recs[j]['done'] != 0:
                        continue
                    if branches.get(other) == 'walking':
                        messages.append('circle')
                    elif other not in branches:
                        walk(*other)
            if recs[i]['sel']:
                if recs[i]['type'] not in ('Rising Main', 'Pump'):
                    update_link(i)
                recs[i]['done'] = 1
        branches[(a, b)] = 'walked'

    for s in range(top, 0, -1):
        outfall = outfalls.get('Outfall%d' % s, '')[:25]
        if not outfall or outfall not in nodes:
            messages.append('outfall %d' % s)
            continue
        walk(s, 1)
    return recs, rows, messages, True


def program_message(text):
    if 'outfall node for subnetwork' in text:
        return 'outfall ' + text.split('subnetwork ')[1].split('.')[0]
    if 'in a circle' in text:
        return 'circle'
    if 'highest subnetwork number is zero' in text:
        return 'zero'
    return text


def compare(net):
    recs, rows, messages, walked = update(net)
    for _ in range(net['runs'] - 1):
        recs, rows, messages, walked = update(dict(net, links=recs))
    found = []
    if walked != bool(net['walked']):
        found.append('walked %r' % walked)
    for r, got in zip(recs, net['result']):
        for key, field in (('fi', 'FIX_INVERT'), ('fs', 'FIX_SLOPE'), ('frs', 'FIX_RSLOPE')):
            if abs(r[key] - got[key]) > 1e-9:
                found.append('%s %s: %r, the program %r' % (r['node'], field, r[key], got[key]))
        if r['done'] != got['done']:
            found.append('%s DONE: %r, the program %r' % (r['node'], r['done'], got['done']))
    if len(rows) != len(net['rows']):
        found.append('%d rows, the program %d' % (len(rows), len(net['rows'])))
    else:
        for a, b in zip(rows, net['rows']):
            if a[0] != b[0] or any(not math.isclose(x, y, abs_tol=1e-9) for x, y in zip(a[1:], b[1:])):
                found.append('row %r, the program %r' % (a, b))
    theirs = [program_message(m) for m in net['messages']]
    if messages != theirs:
        found.append('messages %r, the program %r' % (messages, theirs))
    return found


mismatches = 0
for number, line in enumerate(open(sys.argv[1])):
    found = compare(json.loads(line))
    if found:
        mismatches += 1
        print('network %d: %s' % (number, '; '.join(found[:4])))
print('mismatches %d' % mismatches)
