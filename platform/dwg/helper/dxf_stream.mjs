// Writes a drawing in the converter's shape (header, tables, block records
// with their entities, the entities of model space) to standard output as
// the ASCII DXF the DWG kit's reader checks like any other input.
import fs from 'fs';

const out = [];
let pending = 0;
let blockNames = new Map();
function flush() {
  if (out.length) {
    fs.writeSync(1, out.join(''));
    out.length = 0;
    pending = 0;
  }
}
function g(code, value) {
  if (value === undefined || value === null) return;
  if (typeof value === 'number') {
    if (!Number.isFinite(value)) value = 0;
    value = Number.isInteger(value) && (code < 10 || code >= 60) ? String(value) : String(value);
  } else {
    value = String(value).replace(/[\r\n]+/g, ' ');
  }
  out.push(code + '\n' + value + '\n');
  if (++pending > 4096) flush();
}
const int = (code, value) => g(code, Math.trunc(Number(value) || 0));
const real = (code, value) => g(code, Number(value) || 0);
function point(base, p, z = true) {
  if (!p) p = {};
  real(base, p.x);
  real(base + 10, p.y);
  if (z) real(base + 20, p.z);
}
const deg = (r) => ((Number(r) || 0) * 180) / Math.PI;

// The common part of an entity; marker, where given, opens it (the part of a
// proxy's or other class's entity that readers of DXF take the layer from).
function common(e, name, marker) {
  g(0, name);
  if (e.handle) g(5, e.handle);
  if (marker) g(100, marker);
  g(8, e.layer || '0');
  if (e.lineType) g(6, e.lineType);
  if (e.colorIndex !== undefined) int(62, e.colorIndex);
  if (e.lineweight !== undefined && e.lineweight !== 29) int(370, e.lineweight);
  if (e.isInPaperSpace) int(67, 1);
}
function normal(e) {
  const n = e.extrusionDirection;
  if (n && (n.x || n.y || (n.z && n.z !== 1))) point(210, n);
}

// Proxy graphics (hex digits) as DXF has them: their size in bytes, then
// chunks of 127 bytes; nothing for graphics that are not whole bytes of hex.
function graphics(hex) {
  if (typeof hex !== 'string' || hex.length % 2 !== 0 || !/^[0-9A-Fa-f]*$/.test(hex)) return;
  int(92, hex.length / 2);
  for (let i = 0; i < hex.length; i += 254) g(310, hex.slice(i, i + 254));
}

function text(e, name, t) {
  common(e, name);
  point(10, t.startPoint, false);
  real(40, t.textHeight);
  g(1, t.text ?? '');
  real(50, deg(t.rotation));
  real(41, t.xScale || 1);
  g(7, t.styleName || 'STANDARD');
  int(72, t.halign);
  point(11, t.endPoint, false);
}

function entity(e) {
  switch (e.type) {
    // Attributes, vertices and sequence ends are written with their owner.
    case 'ATTRIB': case 'VERTEX_2D': case 'VERTEX_3D': case 'SEQEND': return;
    case 'LINE': common(e, 'LINE'); point(10, e.startPoint); point(11, e.endPoint); normal(e); return;
    case 'POINT': common(e, 'POINT'); point(10, e.position); return;
    case 'CIRCLE': common(e, 'CIRCLE'); point(10, e.center); real(40, e.radius); normal(e); return;
    case 'ARC':
      common(e, 'ARC'); point(10, e.center); real(40, e.radius); real(50, deg(e.startAngle));
      real(51, deg(e.endAngle)); normal(e); return;
    case 'ELLIPSE':
      common(e, 'ELLIPSE'); point(10, e.center); point(11, e.majorAxisEndPoint); normal(e);
      real(40, e.axisRatio); real(41, e.startAngle); real(42, e.endAngle ?? 2 * Math.PI); return;
    case 'XLINE': case 'RAY':
      common(e, e.type); point(10, e.firstPoint); point(11, e.unitDirection); return;
    case 'LWPOLYLINE': {
      const v = e.vertices || [];
      // The drawing's flags are the file's own: closed is 512 there, 1 in DXF; plinegen 256, 128.
      const flag = Number(e.flag) || 0;
      common(e, 'LWPOLYLINE'); int(90, v.length); int(70, (flag & 512 ? 1 : 0) | (flag & 256 ? 128 : 0));
      real(43, e.constantWidth);
      real(38, e.elevation);
      for (const p of v) {
        real(10, p.x); real(20, p.y);
        if (p.startWidth || p.endWidth) { real(40, p.startWidth); real(41, p.endWidth); }
        if (p.bulge) real(42, p.bulge);
      }
      return;
    }
    case 'POLYLINE2D': case 'POLYLINE3D': case 'POLYLINE_MESH': case 'POLYLINE_PFACE': {
      const flags = { POLYLINE2D: 0, POLYLINE3D: 8, POLYLINE_MESH: 16, POLYLINE_PFACE: 64 }[e.type];
      common(e, 'POLYLINE'); int(66, 1); int(70, (Number(e.flag) & ~(8 | 16 | 64)) | flags);
      real(40, e.startWidth); real(41, e.endWidth);
      if (e.type === 'POLYLINE_MESH') { int(71, e.mVertexCount ?? e.numberOfMVertices); int(72, e.nVertexCount ?? e.numberOfNVertices); }
      for (const p of e.vertices || []) {
        g(0, 'VERTEX'); g(8, e.layer || '0'); real(10, p.x); real(20, p.y); real(30, p.z);
        if (p.startWidth) real(40, p.startWidth);
        if (p.endWidth) real(41, p.endWidth);
        if (p.bulge) real(42, p.bulge);
        int(70, p.flag);
      }
      g(0, 'SEQEND'); g(8, e.layer || '0');
      return;
    }
    case 'SPLINE': {
      const k = e.knots || [], c = e.controlPoints || [], f = e.fitPoints || [];
      // The drawing's spline flags are the file's own (4 closed, 1 drawn through fit points): DXF's
      // are 1 closed, 4 rational, 8 planar.
      const flag = Number(e.flag) || 0, rational = c.some((p) => p.weight !== undefined && p.weight !== 1);
      common(e, 'SPLINE'); int(70, 8 | (flag & 4 ? 1 : 0) | (rational ? 4 : 0)); int(71, e.degree || 3);
      int(72, k.length); int(73, c.length);
      int(74, f.length);
      for (const x of k) real(40, x);
      for (const p of c) { point(10, p); if (p.weight !== undefined && p.weight !== 1) real(41, p.weight); }
      for (const p of f) point(11, p);
      return;
    }
    case 'TEXT': text(e, 'TEXT', e); int(73, e.valign); return;
    case 'ATTDEF':
      text(e, 'ATTDEF', e.text || {}); g(3, e.prompt ?? ''); g(2, e.tag ?? ''); int(70, e.flags);
      int(74, (e.text || {}).valign); return;
    case 'MTEXT': {
      common(e, 'MTEXT'); point(10, e.insertionPoint); real(40, e.textHeight); real(41, e.rectWidth);
      int(71, e.attachmentPoint || 1);
      const s = e.text ?? '';
      for (let i = 0; i + 250 < s.length; i += 250) g(3, s.slice(i, i + 250));
      g(1, s.slice(Math.floor(Math.max(s.length - 1, 0) / 250) * 250));
      g(7, e.styleName || 'STANDARD');
      if (e.direction) point(11, e.direction);
      real(44, e.lineSpacing || 1);
      return;
    }
    case 'INSERT': {
      const attribs = e.attribs || [];
      common(e, 'INSERT'); if (attribs.length) int(66, 1); g(2, e.name ?? ''); point(10, e.insertionPoint);
      real(41, e.xScale ?? 1); real(42, e.yScale ?? 1); real(43, e.zScale ?? 1); real(50, deg(e.rotation));
      if (e.columnCount > 1) int(70, e.columnCount);
      if (e.rowCount > 1) int(71, e.rowCount);
      real(44, e.columnSpacing); real(45, e.rowSpacing);
      if (!attribs.length) return;
      for (const a of attribs) {
        text(a, 'ATTRIB', a.text || {}); g(2, a.tag ?? ''); int(70, a.flags); int(74, (a.text || {}).valign);
      }
      g(0, 'SEQEND'); g(8, e.layer || '0');
      return;
    }
    case 'ACAD_TABLE':
      // Placed as a reference of the block that draws the table.
      common(e, 'ACAD_TABLE'); g(100, 'AcDbBlockReference'); g(2, blockNames.get(e.blockRecordHandle) ?? '');
      point(10, e.startPoint); g(100, 'AcDbTable'); point(11, e.directionVector || { x: 1, y: 0, z: 0 });
      return;
    case 'SOLID': case 'TRACE': case '3DFACE':
      common(e, e.type);
      point(10, e.corner1); point(11, e.corner2); point(12, e.corner3); point(13, e.corner4 || e.corner3);
      if (e.type === '3DFACE') int(70, e.flag); else normal(e);
      return;
    case 'DIMENSION': {
      common(e, 'DIMENSION'); g(2, e.name ?? ''); g(3, e.styleName || 'STANDARD');
      const type = Number(e.dimensionType) & 0xff;
      point(10, e.definitionPoint); point(11, e.textPoint, false); int(70, type); g(1, e.text ?? '');
      real(42, e.measurement ?? -1);
      point(13, e.subDefinitionPoint1); point(14, e.subDefinitionPoint2);
      if ((type & 7) === 2) { point(15, e.centerPoint); point(16, e.arcPoint); }
      if ((type & 7) === 5) point(15, e.centerPoint);
      if ((type & 7) === 3 || (type & 7) === 4) point(15, e.subDefinitionPoint1 || e.chordPoint);
      real(50, deg(e.rotationAngle));
      return;
    }
    case 'LEADER': {
      const v = e.vertices || [];
      common(e, 'LEADER'); g(3, e.styleName || 'STANDARD'); int(71, e.isArrowheadEnabled === false ? 0 : 1);
      int(76, v.length);
      for (const p of v) point(10, p);
      return;
    }
    case 'TOLERANCE':
      common(e, 'TOLERANCE'); g(3, e.styleName || 'STANDARD'); point(10, e.insertionPoint); g(1, e.text ?? '');
      return;
    case 'MLINE': {
      const v = e.vertices || [];
      common(e, 'MLINE'); int(71, e.flags); int(73, e.numberOfLines); int(72, v.length);
      for (const p of v) {
        point(11, p.vertex); point(12, p.vertexDirection); point(13, p.miterDirection);
        for (const l of p.lines || []) {
          const s = l.segmentParams || [];
          int(74, s.length); for (const x of s) real(41, x); int(75, 0);
        }
      }
      return;
    }
    case 'HATCH': {
      common(e, 'HATCH'); real(30, e.elevation ?? 0); normal(e); g(2, e.patternName || 'SOLID');
      int(70, e.solidFill ? 1 : 0); int(71, e.associativity);
      const paths = e.boundaryPaths || [];
      int(91, paths.length);
      for (const b of paths) {
        const flag = Number(b.boundaryPathTypeFlag) || 0;
        int(92, flag);
        if (flag & 2) {
          const v = b.vertices || [];
          const bulges = v.some((p) => p.bulge);
          int(72, bulges ? 1 : 0); int(73, b.isClosed ? 1 : 0); int(93, v.length);
          for (const p of v) { real(10, p.x); real(20, p.y); if (bulges) real(42, p.bulge); }
        } else {
          const edges = b.edges || [];
          int(93, edges.length);
          for (const d of edges) {
            int(72, d.type);
            if (d.type === 1) { point(10, d.start, false); point(11, d.end, false); }
            else if (d.type === 2) { point(10, d.center, false); real(40, d.radius); real(50, deg(d.startAngle)); real(51, deg(d.endAngle)); int(73, d.isCCW === false ? 0 : 1); }
            else if (d.type === 3) { point(10, d.center, false); point(11, d.end, false); real(40, d.lengthOfMinorAxis); real(50, deg(d.startAngle)); real(51, deg(d.endAngle)); int(73, d.isCCW === false ? 0 : 1); }
            else {
              const k = d.knots || [], c = d.controlPoints || [];
              int(94, d.degree || 3); int(73, 0); int(74, 0); int(95, k.length); int(96, c.length);
              for (const x of k) real(40, x);
              for (const p of c) point(10, p, false);
            }
          }
        }
        int(97, 0);
      }
      int(75, e.hatchStyle); int(76, e.patternType); real(52, deg(e.patternAngle)); real(41, e.patternScale || 1);
      // The pattern's own lines, scaled and turned as the drawing holds them.
      const lines = e.solidFill ? [] : e.definitionLines || [];
      if (lines.length) {
        int(78, lines.length);
        for (const l of lines) {
          const dashes = l.dashLengths || [];
          const base = l.base || {}, offset = l.offset || {};
          real(53, deg(l.angle)); real(43, base.x); real(44, base.y); real(45, offset.x); real(46, offset.y);
          int(79, dashes.length); for (const x of dashes) real(49, x);
        }
      }
      int(98, 0);
      return;
    }
    case 'VIEWPORT':
      common(e, 'VIEWPORT'); point(10, e.viewportCenter); real(40, e.width); real(41, e.height);
      int(69, e.viewportId); point(12, e.displayCenter, false); real(45, e.viewHeight); int(90, e.statusBitFlags);
      return;
    case 'ACAD_PROXY_ENTITY':
      // Its graphics in its own part, the entity data (which nothing reads) left out.
      common(e, 'ACAD_PROXY_ENTITY', 'AcDbEntity'); g(100, 'AcDbProxyEntity'); int(90, 498);
      int(91, e.applicationEntityClassId); graphics(e.graphicsData); int(93, 0);
      return;
    default:
      // Kinds the import does not convert keep their name, so they are counted;
      // an entity of another application's class draws what its graphics draw.
      common(e, /^[A-Z0-9_]+$/.test(e.type || '') ? e.type : 'UNKNOWN', e.graphicsData && 'AcDbEntity');
      graphics(e.graphicsData);
  }
}

function table(name, entries, write) {
  g(0, 'TABLE'); g(2, name); int(70, entries.length);
  for (const r of entries) write(r);
  g(0, 'ENDTAB');
}

// The whole drawing, flushed to standard output at its end.
export function writeDrawing(db) {
  blockNames = new Map(((db.tables.BLOCK_RECORD || {}).entries || []).map((b) => [b.handle, b.name]));
  const h = db.header || {};
  g(0, 'SECTION'); g(2, 'HEADER');
  g(9, '$ACADVER'); g(1, 'AC1021');
  if (h.EXTMIN) { g(9, '$EXTMIN'); point(10, h.EXTMIN); }
  if (h.EXTMAX) { g(9, '$EXTMAX'); point(10, h.EXTMAX); }
  if (h.CLAYER) { g(9, '$CLAYER'); g(8, h.CLAYER); }
  g(9, '$MEASUREMENT'); int(70, h.MEASUREMENT);
  g(9, '$PDMODE'); int(70, h.PDMODE); g(9, '$PDSIZE'); real(40, h.PDSIZE);
  g(0, 'ENDSEC');
  const t = db.tables || {};
  const entries = (name) => (t[name] && t[name].entries) || [];
  g(0, 'SECTION'); g(2, 'TABLES');
  table('VPORT', entries('VPORT'), (r) => { g(0, 'VPORT'); g(2, r.name); int(70, 0); real(51, deg(r.viewTwistAngle)); });
  table('LTYPE', entries('LTYPE'), (r) => { g(0, 'LTYPE'); g(2, r.name); int(70, 0); g(3, r.description ?? ''); });
  table('LAYER', entries('LAYER'), (r) => {
    g(0, 'LAYER'); g(2, r.name); int(70, (r.frozen ? 1 : 0) | (r.locked ? 4 : 0));
    int(62, (r.off ? -1 : 1) * (Math.abs(Number(r.colorIndex)) || 7)); g(6, r.lineType || 'Continuous');
  });
  table('STYLE', entries('STYLE'), (r) => { g(0, 'STYLE'); g(2, r.name); int(70, 0); g(3, r.font ?? ''); });
  table('DIMSTYLE', entries('DIMSTYLE'), (r) => {
    g(0, 'DIMSTYLE'); g(2, r.name); int(70, 0);
    real(40, r.DIMSCALE); real(41, r.DIMASZ); real(42, r.DIMEXO); real(44, r.DIMEXE); real(140, r.DIMTXT);
    int(176, r.DIMCLRD); int(178, r.DIMCLRT); int(271, r.DIMDEC); int(179, r.DIMADEC); int(277, r.DIMLUNIT);
  });
  g(0, 'ENDSEC');
  g(0, 'SECTION'); g(2, 'BLOCKS');
  for (const b of entries('BLOCK_RECORD')) {
    if (/^\*Model_Space$/i.test(b.name)) continue;
    g(0, 'BLOCK'); g(8, '0'); g(2, b.name); int(70, b.flags); point(10, b.basePoint);
    for (const e of b.entities || []) entity(e);
    g(0, 'ENDBLK'); g(8, '0');
  }
  g(0, 'ENDSEC');
  g(0, 'SECTION'); g(2, 'ENTITIES');
  for (const e of db.entities || []) entity(e);
  g(0, 'ENDSEC');
  g(0, 'EOF');
  flush();
}
