#pragma once
// Taking a vertex out of a vertex list.

class CVertexEle;
class UI_LIST;

// Unlinks and deletes the vertex; the element that followed it, or the next
// active vertex after that element when it is inactive.
CVertexEle* dbfRemoveVertex(UI_LIST& vertices, CVertexEle* vertex);
