#pragma once

#include <QList>
#include <QString>

namespace wl {

// One step of reading what the child typed against the word: a typed letter, a letter
// of the word, or both. A letter is what a reader sees as one: "ü" is one letter
// whether it was typed as one code point or as "u" and a combining diaeresis.
struct LetterMark {
    enum class Kind {
        Right,   // the typed letter is the word's letter
        Wrong,   // typed in place of the word's letter; a letter in the wrong case is wrong
        Extra,   // typed where the word has nothing
        Missing, // the word's letter, not typed
        Swapped, // one of two neighbours typed the wrong way round; always in pairs
    };
    Kind kind = Kind::Right;
    QString typed;    // empty for Missing
    QString expected; // empty for Extra

    friend bool operator==(const LetterMark&, const LetterMark&) = default;
};

struct LetterMarking {
    // In reading order: the typed letters, in the order typed, with the word's missing
    // letters where they belong between them.
    QList<LetterMark> marks;
    bool right = false; // every mark is Right
    // Wrong only in letter case: as many letters as the word, each the word's letter in
    // either case ("Rain", "RAIN" for "rain"), so the dialog can say so.
    bool caseOnly = false;
};

// Marks `typed` against `word` with the fewest changes: a wrong, extra or missing
// letter, or two neighbours swapped, each count as one. Two neighbours the wrong way
// round ("hte" for "the") are marked Swapped, not as two wrong letters, since "these
// two are the wrong way round" is what a child can mend. Where several readings are
// as short, extra and missing letters are put as late as possible: "caat" for "cat"
// marks the second "a" extra.
//
// Letters are compared exactly but for canonical equivalence (a decomposed "ü" is the
// same letter as "ü"). Blanks count as letters: the caller trims both texts first.
LetterMarking MarkLetters(const QString& typed, const QString& word);

// The marking as one line of text, for tests and for a screen reader: right letters as
// they are, each run of marks of one kind in brackets as [typed→expected]: "[k→c]at"
// (wrong), "cat[s→]" (extra), "c[→a]t" (missing), "[ht↔th]e" (a swapped pair, each pair
// bracketed on its own). An empty answer for "cat" reads "[→cat]".
QString PlainMarking(const LetterMarking& marking);

} // namespace wl
