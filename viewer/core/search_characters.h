// Character rules of the viewer's Find: a case fold and what counts as part of
// a word. Both work on single UTF-16 units from a fixed table, never on a
// locale, so a search gives the same answer on every machine.
#pragma once

namespace zuvo {

// The unit's lower-case partner for matching without case: ASCII, Latin-1,
// Latin Extended-A (and the common parts of Extended-B and Additional),
// Greek, Cyrillic, Armenian and full-width Latin. A fold never changes a
// text's length, so offsets in a folded text are offsets in the original.
char16_t foldCase(char16_t unit);

// Whether the unit is a letter, digit or combining mark, i.e. a unit that
// continues a word; halves of surrogate pairs count as letters.
bool isWordCharacter(char16_t unit);

}  // namespace zuvo
