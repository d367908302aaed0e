#pragma once
// The checks a write carries in its own statement, so that checking costs no round trip of its
// own: the stored row still holds what was read (update, delete) and the parent rows of a child
// exist (insert, a change of the link fields). Only when a write touched no row are the checks
// asked one by one, to say which failed.
#include <kopa/data/database.h>

#include "sql_support.h"

#include <optional>
#include <string>
#include <vector>

namespace kopa::detail {

// "COALESCE(RTRIM(A), '') = :p0 AND COALESCE(B, 0) = :p1 ...": the stored row holds `row`'s values
// in every declared field, compared as a buffer reads them.
std::string sameRowCondition(const TableDecl& t, const Record& row, Params& p);

// The parent relations a child row must satisfy: every declared parent, or, when the row's
// stored values are known (`old`), those whose link fields change. A relation that allows a
// blank link is skipped when the row's link fields are all blank.
std::vector<const RelationDecl*> parentsToCheck(const Record& row, const Record* old);
// "EXISTS (SELECT 1 FROM P WHERE ...) AND ...": the parent rows of `row` exist.
std::string parentsCondition(const std::vector<const RelationDecl*>& parents, const Record& row, Params& p);
// The first of `parents` that has no row for `row`'s link fields, or null.
const RelationDecl* missingParent(const std::vector<const RelationDecl*>& parents, const Record& row);

DataStatus noParent(const RelationDecl& relation, const Record& row);
DataStatus changedMeanwhile(const TableDecl& t, bool deleting);

}  // namespace kopa::detail
