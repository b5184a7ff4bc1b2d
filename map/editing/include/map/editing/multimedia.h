#pragma once
// Multimedia of map objects: the files (photographs, documents, drawings,
// web pages, programs) named in the MM_MEDIA fields of a theme's attribute
// table. A field's value is a list of entries "file;description;", a value
// without ";" one file. The record windows keep the value of the record
// they show and open an entry through the procedure below.

#include <functional>
#include <string>

class CTheme;
class CWnd;

// How a record window names its object: query by example by the text of
// the record's key column, the object properties window by the ID as a
// number. It decides the wording of "No data found for id = ..." only; the
// key is bound to the statement either way.
enum class tMultimediaId { Text, Number };

// Collects the object's entries (from every multimedia field when the theme
// has more than one slot), lets the user choose one when there are several,
// fills "%field%" placeholders from the attribute row and opens it: a
// drawing in a new CAD window, any other file through the desktop's opener,
// a program with its arguments started directly. Entered only with a value
// that is not empty; the value is rebuilt in place.
void mapShowMultimedia(CWnd* owner, const std::string& themeName, const std::string& objectId, tMultimediaId idKind,
                       std::string& multimediaValue);

// Whether a field holds multimedia entries for editing: its name begins
// with "MM_MEDIA".
bool mapIsMultimediaField(const std::string& fieldName);

// A record window's multimedia value: the first value that is not empty
// among the theme's multimedia fields in slot order. valueOf gives a field's
// value in the record by its name; shownOnly passes over fields the theme
// does not show.
std::string mapFirstMultimediaValue(CTheme& theme, const std::function<std::string(const std::string&)>& valueOf,
                                    bool shownOnly);

// The Open file dialog a multimedia value cell opens on a right-click while
// editing: an existing file, the cell's text as the first name. True with
// the chosen path in path on OK.
bool mapChooseMultimediaFile(CWnd* owner, std::string& path);
