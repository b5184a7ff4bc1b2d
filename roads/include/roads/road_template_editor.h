#pragma once
// The template editor from the menu.

// ROADTEMPLATEEDITOR: the editor's state started again ("untitled", the
// template pens), then the editor on a new template.
void roadTemplateEditor();
