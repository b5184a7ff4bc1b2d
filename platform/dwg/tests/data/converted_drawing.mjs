// Stands in for the DWG helper where no DWG file holds what a test needs:
// the "drawing" is a JSON file of a drawing in the shape LibreDWG's
// converter gives, written to standard output as the helper writes it.
import fs from 'fs';
import { writeDrawing } from '../../helper/dxf_stream.mjs';

writeDrawing(JSON.parse(fs.readFileSync(process.argv[2], 'utf8')));
