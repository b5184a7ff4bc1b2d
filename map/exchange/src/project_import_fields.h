#pragma once
// The attribute table of a copied theme described from its source's columns.

#include <string>

class CVLTable;
class CVLTableGeneric;

// A new description named table, a field per column of the open source set
// in column order: named as an imported field (mapImportFieldName), of the
// type, precision and scale the driver gives the column, and as wide as the
// set reads it.
CVLTable* DescribeImportedTable(const CVLTableGeneric& source, const std::string& table);
