#pragma once
// ROADKERBPATHS: the road's kerb libraries edited in the kerb selector, the
// list written to the design file's [KerbFiles] on Close.
void roadKerbPaths();
