# An independent drainage computation on a height matrix: the D8 codes, the
# heights after sink filling, each node's upstream count and each node's
# catchment as an outlet. Input: "R C" then R rows of stored heights.
# Output: four lines "codes ...", "filled ...", "counts ...", "catchments ...".
import sys

STEPS = [(0, 0), (-1, 0), (-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1)]

with open(sys.argv[1]) as f:
    words = f.read().split()
R, C = int(words[0]), int(words[1])
h = [[int(words[2 + r * C + c]) for c in range(C)] for r in range(R)]

codes = [[0] * C for _ in range(R)]
for r in range(1, R - 1):
    for c in range(1, C - 1):
        best, code = h[r][c], 0
        for k in range(1, 9):
            v = h[r + STEPS[k][0]][c + STEPS[k][1]]
            if v < best:
                best, code = v, k
        codes[r][c] = code


def path(r, c):
    nodes = [(r, c)]
    while codes[r][c] != 0:
        dr, dc = STEPS[codes[r][c]]
        r, c = r + dr, c + dc
        nodes.append((r, c))
    return nodes


def trunc_half(v):
    return int(v / 2) if v >= 0 else -int(-v / 2)


filled = [row[:] for row in h]
for _ in range(30):
    for r in range(R):
        for c in range(1, C - 1):
            a, b = filled[r][c - 1], filled[r][c + 1]
            if filled[r][c] < a and filled[r][c] < b:
                filled[r][c] = a - trunc_half(a - b)
    for c in range(C):
        for r in range(1, R - 1):
            a, b = filled[r - 1][c], filled[r + 1][c]
            if filled[r][c] < a and filled[r][c] < b:
                filled[r][c] = a - trunc_half(a - b)

counts = [[0] * C for _ in range(R)]
for r in range(R):
    for c in range(C):
        for (pr, pc) in path(r, c):
            counts[pr][pc] += 1

# A catchment by its own walk: every node whose path meets the outlet.
catch = [[0] * C for _ in range(R)]
for orow in range(R):
    for ocol in range(C):
        catch[orow][ocol] = sum(1 for r in range(R) for c in range(C) if (orow, ocol) in path(r, c))

for name, m in (("codes", codes), ("filled", filled), ("counts", counts), ("catchments", catch)):
    print(name, " ".join(str(v) for row in m for v in row))
