// The entity kinds that the library's converter passes by, read from the
// drawing's objects themselves in the converter's shape, so that they reach
// the DXF stream: traces with their corners; regions, bodies, arc dimensions
// and lights by name (the import counts and reports them); entities of other
// applications' classes by their class name, with their graphics.
const TRACE = 32, REGION = 37, BODY = 39, ARC_DIMENSION = 526, LIGHT = 657, UNKNOWN_ENTITY = 65534;
const NAMES = { [TRACE]: 'TRACE', [REGION]: 'REGION', [BODY]: 'BODY', [ARC_DIMENSION]: 'ARC_DIMENSION', [LIGHT]: 'LIGHT' };

const hex = (id) => (id === undefined || id === null ? undefined : id.toString(16).toUpperCase());

function common(lib, wasm, entity, names) {
  const color = wasm.dwg_object_entity_get_color_object(entity);
  const layer = wasm.dwg_object_entity_get_layer_object_ref(entity);
  const ltype = wasm.dwg_object_entity_get_ltype_object_ref(entity);
  return {
    handle: hex(wasm.dwg_object_entity_get_handle_object(entity).value),
    ownerBlockRecordSoftId: hex(wasm.dwg_object_entity_get_ownerhandle_object(entity).absolute_ref),
    layer: (layer && names.layers.get(hex(layer.handleref.value))) || '0',
    lineType: (ltype && names.ltypes.get(hex(ltype.handleref.value))) || '',
    colorIndex: color.index,
    lineweight: wasm.dwg_object_entity_get_line_weight(entity),
  };
}

const toHex = (bytes) => Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('').toUpperCase();

// An entity of another application's class: its class name and common
// part, and its graphics where it has them; none where the library cannot
// give its common part.
function otherClass(lib, wasm, obj, names) {
  try {
    const entity = lib.dwg_object_to_entity(obj);
    if (!entity) return undefined;
    const e = { type: String(wasm.dwg_object_get_dxfname(obj) || 'UNKNOWN').toUpperCase(),
                ...common(lib, wasm, entity, names) };
    const bytes = lib.dwg_entity_get_preview(obj);
    if (bytes && bytes.length) e.graphicsData = toHex(bytes);
    return e;
  } catch (error) {
    return undefined;
  }
}

// The passed-by entities of the drawing, each with the handle of the block record that owns it.
export function passedKinds(lib, dwg, db) {
  const wasm = lib.wasmInstance;
  const table = (name) => ((db.tables || {})[name] || {}).entries || [];
  const names = {
    layers: new Map(table('LAYER').map((r) => [r.handle, r.name])),
    ltypes: new Map(table('LTYPE').map((r) => [r.handle, r.name])),
  };
  const found = [];
  const count = wasm.dwg_get_num_objects(dwg);
  for (let i = 0; i < count; i++) {
    const obj = wasm.dwg_get_object(dwg, i);
    const type = wasm.dwg_object_get_fixedtype(obj);
    if (type === UNKNOWN_ENTITY) {
      const other = otherClass(lib, wasm, obj, names);
      if (other) found.push(other);
      continue;
    }
    const tio = NAMES[type] && wasm.dwg_object_to_entity_tio(obj);
    const entity = tio && lib.dwg_object_to_entity(obj);
    if (!entity) continue;
    const e = { type: NAMES[type], ...common(lib, wasm, entity, names) };
    if (type === TRACE) {
      for (const k of [1, 2, 3, 4]) e['corner' + k] = lib.dwg_dynapi_entity_data(tio, 'corner' + k);
      e.extrusionDirection = lib.dwg_dynapi_entity_data(tio, 'extrusion');
    }
    found.push(e);
  }
  return found;
}
