// Reads one DWG file with LibreDWG's WebAssembly build and writes it to
// standard output as an ASCII DXF that the DWG kit's reader checks like any
// other input. Exit code 0 when written, 2 when the file could not be read
// (the reason on standard error).
import fs from 'fs';
import path from 'path';
import { fileURLToPath } from 'url';

// The library's own messages go to standard error, never into the drawing.
console.log = (...args) => process.stderr.write(args.join(' ') + '\n');
console.info = console.log;
console.warn = console.log;

import { passedKinds } from './dwg_passed_kinds.mjs';
import { writeDrawing } from './dxf_stream.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const { LibreDwg } = await import('@mlightcad/libredwg-web');

const file = process.argv[2];
let data;
try {
  data = fs.readFileSync(file);
} catch (error) {
  process.stderr.write(`cannot read ${file}: ${error.message}\n`);
  process.exit(2);
}
const lib = await LibreDwg.create(path.join(here, 'node_modules/@mlightcad/libredwg-web/wasm/'));
// LibreDWG's error codes from 128 on are critical: the drawing is not there.
const wasm = lib.wasmInstance;
wasm.FS.writeFile('input.dwg', new Uint8Array(data));
let result;
try {
  result = wasm.dwg_read_file('input.dwg');
} catch (error) {
  result = { error: 1 << 30, data: 0 };
} finally {
  wasm.FS.unlink('input.dwg');
}
if (!result.data || result.error >= 128) {
  process.stderr.write(`LibreDWG cannot read ${file} (error code ${result.error})\n`);
  process.exit(2);
}
const dwg = result.data;
const db = lib.convert(dwg);
// Entities of db.entities owned by another block than model space are paper space's.
const modelHandle = ((db.tables.BLOCK_RECORD || {}).entries || []).find((b) => /^\*Model_Space$/i.test(b.name))?.handle;
for (const e of db.entities || [])
  if (modelHandle && e.ownerBlockRecordSoftId && e.ownerBlockRecordSoftId !== modelHandle) e.isInPaperSpace = true;
const blockRecords = ((db.tables.BLOCK_RECORD || {}).entries || []);
// What the converter passed by joins the entities of its block, or model space.
for (const e of passedKinds(lib, dwg, db)) {
  const block = blockRecords.find((b) => b.handle === e.ownerBlockRecordSoftId && b.handle !== modelHandle);
  if (block && !/^\*Paper_Space$/i.test(block.name)) (block.entities ||= []).push(e);
  else {
    if (block) e.isInPaperSpace = true;
    (db.entities ||= []).push(e);
  }
}
writeDrawing(db);
lib.dwg_free(dwg);
