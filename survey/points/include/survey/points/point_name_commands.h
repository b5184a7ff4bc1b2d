#pragma once
// SURVEYNAMECHANGE and SURVEYNAMECONSTANT: the points of the project's point
// database that pass the point filter renamed, each written back and listed
// with its old and new name. Escape stops the walk; the points renamed so
// far stay renamed.

// Every filtered point gets the name of "Name Details", or with "Increment"
// that name and then the next ones ("A9", "A10", ...) in walk order.
extern "C" void surveyPointNameChange();
// Every filtered point gets the constant of "Constant Details" put before or
// after its name or taken off it (name_constant.h); each is written and
// listed, also when its name stays as it was.
extern "C" void surveyPointNameConstant();
