/*
 * Checks MarkLetters, which aligns a typed answer with the word letter by letter and returns a
 * LetterMarking: a list of marks plus the right and caseOnly flags. The table test checks each
 * result three ways: the bracketed text from PlainMarking, the kinds string built by Kinds, and
 * the two flags. The other two tests check what each mark holds, namely its kind and its typed and
 * expected letters, and that reading the marks in order rebuilds both strings.
 */
#include "core/spelltest/lettermarks.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace wl;
using namespace Qt::StringLiterals;
using Kind = LetterMark::Kind;

namespace {

// The kinds in order, one letter each: R right, W wrong, E extra, M missing, S swapped.
QString Kinds(const LetterMarking& marking) {
    QString kinds;
    // Each mark adds exactly one letter, so the string is as long as the marking: "RRER" for
    // "cart" against "cat" means four marks.
    for (const LetterMark& mark : marking.marks) {
        switch (mark.kind) {
        case Kind::Right:
            kinds += u'R';
            break;
        case Kind::Wrong:
            kinds += u'W';
            break;
        case Kind::Extra:
            kinds += u'E';
            break;
        case Kind::Missing:
            kinds += u'M';
            break;
        case Kind::Swapped:
            kinds += u'S';
            break;
        }
    }
    return kinds;
}

} // namespace

// In plain, [a→b] means typed a where b was expected, with an empty side for extra or missing
// letters, and [ab↔ba] is a swapped pair. Neighbouring wrong marks share one bracket
// ("[dog→cat]"), but a missing mark after them opens its own ("[xy→ca][→t]"), and each swapped
// pair keeps its own ("[ba↔ab][ab↔ba]"). right holds only when the texts match, so two empty texts
// are right. caseOnly holds where only case differs, umlauts included ("ÜBER" for "über"), and not
// once a letter is also short, over or wrong.
TEST(LetterMarks, MarksEachKindOfMistake) {
    const struct {
        const char* name;
        QString typed;
        QString word;
        QString plain;
        QString kinds;
        bool right;
        bool caseOnly;
    } cases[] = {
        {"right", u"cat"_s, u"cat"_s, u"cat"_s, u"RRR"_s, true, false},
        {"a wrong letter first", u"kat"_s, u"cat"_s, u"[k→c]at"_s, u"WRR"_s, false, false},
        {"a wrong letter last", u"car"_s, u"cat"_s, u"ca[r→t]"_s, u"RRW"_s, false, false},
        {"a missing letter inside", u"ct"_s, u"cat"_s, u"c[→a]t"_s, u"RMR"_s, false, false},
        {"a missing letter last", u"ca"_s, u"cat"_s, u"ca[→t]"_s, u"RRM"_s, false, false},
        {"a missing double letter", u"leter"_s, u"letter"_s, u"let[→t]er"_s, u"RRRMRR"_s, false,
         false},
        {"an extra letter last", u"cats"_s, u"cat"_s, u"cat[s→]"_s, u"RRRE"_s, false, false},
        {"an extra letter inside", u"cart"_s, u"cat"_s, u"ca[r→]t"_s, u"RRER"_s, false, false},
        {"a doubled letter: the second is extra", u"caat"_s, u"cat"_s, u"ca[a→]t"_s, u"RRER"_s,
         false, false},
        {"a doubled last letter", u"catt"_s, u"cat"_s, u"cat[t→]"_s, u"RRRE"_s, false, false},
        {"two neighbours swapped", u"hte"_s, u"the"_s, u"[ht↔th]e"_s, u"SSR"_s, false, false},
        {"a swap at the end", u"frmo"_s, u"from"_s, u"fr[mo↔om]"_s, u"RRSS"_s, false, false},
        {"two swaps side by side", u"baab"_s, u"abba"_s, u"[ba↔ab][ab↔ba]"_s, u"SSSS"_s, false,
         false},
        {"the word twice", u"catcat"_s, u"cat"_s, u"cat[cat→]"_s, u"RRREEE"_s, false, false},
        {"wrong and missing", u"xy"_s, u"cat"_s, u"[xy→ca][→t]"_s, u"WWM"_s, false, false},
        {"entirely different", u"dog"_s, u"cat"_s, u"[dog→cat]"_s, u"WWW"_s, false, false},
        {"an empty answer", QString(), u"cat"_s, u"[→cat]"_s, u"MMM"_s, false, false},
        {"both empty", QString(), QString(), QString(), QString(), true, false},
        {"a capital first: case only", u"Rain"_s, u"rain"_s, u"[R→r]ain"_s, u"WRRR"_s, false, true},
        {"all capitals: case only", u"RAIN"_s, u"rain"_s, u"[RAIN→rain]"_s, u"WWWW"_s, false, true},
        {"a missing capital: case only", u"london"_s, u"London"_s, u"[l→L]ondon"_s, u"WRRRRR"_s,
         false, true},
        {"capitals and a letter short", u"RAI"_s, u"rain"_s, u"[RAI→rai][→n]"_s, u"WWWM"_s, false,
         false},
        {"capitals and a letter over", u"RAINS"_s, u"rain"_s, u"[RAIN→rain][S→]"_s, u"WWWWE"_s,
         false, false},
        {"a doubled letter in capitals", u"Caat"_s, u"cat"_s, u"[C→c]a[a→]t"_s, u"WRER"_s, false,
         false},
        {"case and a wrong letter", u"Rian"_s, u"rain"_s, u"[R→r][ia↔ai]n"_s, u"WSSR"_s, false,
         false},
        {"case and a missing letter", u"Ran"_s, u"rain"_s, u"[R→r]a[→i]n"_s, u"WRMR"_s, false,
         false},
        {"a blank inside is a letter", u"ca t"_s, u"cat"_s, u"ca[ →]t"_s, u"RRER"_s, false, false},
        {"a trailing blank is a letter", u"cat "_s, u"cat"_s, u"cat[ →]"_s, u"RRRE"_s, false,
         false},
        {"umlaut right", u"Mühle"_s, u"Mühle"_s, u"Mühle"_s, u"RRRRR"_s, true, false},
        {"umlaut left off", u"Muhle"_s, u"Mühle"_s, u"M[u→ü]hle"_s, u"RWRRR"_s, false, false},
        {"umlaut in the wrong case", u"ÜBER"_s, u"über"_s, u"[ÜBER→über]"_s, u"WWWW"_s, false,
         true},
        {"sharp s written as ss", u"Strasse"_s, u"Straße"_s, u"Stra[s→ß][s→]e"_s, u"RRRRWER"_s,
         false, false},
        {"sharp s missing", u"Strae"_s, u"Straße"_s, u"Stra[→ß]e"_s, u"RRRRMR"_s, false, false},
        {"accent missing", u"cafe"_s, u"café"_s, u"caf[e→é]"_s, u"RRRW"_s, false, false},
        {"accents swapped", u"éte"_s, u"tée"_s, u"[ét↔té]e"_s, u"SSR"_s, false, false},
        // Typed composed, stored decomposed: the same letters.
        {"decomposed word, composed answer", u"Mühle"_s, u"Mu\u0308hle"_s, u"Mühle"_s, u"RRRRR"_s,
         true, false},
        {"composed word, decomposed answer missing a letter", u"Mu\u0308le"_s, u"Mühle"_s,
         u"Mü[→h]le"_s, u"RRMRR"_s, false, false},
        {"a decomposed letter counts once", u"cafe\u0301s"_s, u"café"_s, u"café[s→]"_s, u"RRRRE"_s,
         false, false},
    };
    for (const auto& c : cases) {
        // The trace names the row and both strings, so a failure can be found among the rows that
        // share this one loop.
        SCOPED_TRACE(
            QStringLiteral("%1: \"%2\" for \"%3\"").arg(c.name, c.typed, c.word).toStdString());
        const LetterMarking marking = MarkLetters(c.typed, c.word);
        EXPECT_EQ(PlainMarking(marking), c.plain);
        EXPECT_EQ(Kinds(marking), c.kinds);
        EXPECT_EQ(marking.right, c.right);
        EXPECT_EQ(marking.caseOnly, c.caseOnly);
    }
}

TEST(LetterMarks, EachMarkNamesItsLetters) {
    // For "kta" against "cat", k is wrong for c, then t and a are swapped. Each swapped mark holds
    // one letter on each side: the typed letter and the letter expected at that place.
    const LetterMarking marking = MarkLetters(u"kta"_s, u"cat"_s);
    const QList<LetterMark> expected{
        {Kind::Wrong, u"k"_s, u"c"_s},
        {Kind::Swapped, u"t"_s, u"a"_s},
        {Kind::Swapped, u"a"_s, u"t"_s},
    };
    EXPECT_EQ(marking.marks, expected);
}

TEST(LetterMarks, MarksGiveBackTheTypedTextAndTheWord) {
    // Whatever the alignment, the typed letters read in order are what was typed, and
    // the expected letters in order are the word: the dialog shows both from the marks.
    const std::pair<QString, QString> cases[] = {
        {u"bananna"_s, u"banana"_s},     {u"recieve"_s, u"receive"_s},
        {u"Wednsday"_s, u"Wednesday"_s}, {u"nesessary"_s, u"necessary"_s},
        {u"abcdef"_s, u"badcfe"_s},      {u"Gruß"_s, u"GRUSS"_s},
        {u"x"_s, u"straße"_s},           {u"elephant"_s, u"e"_s},
    };
    for (const auto& [typed, word] : cases) {
        SCOPED_TRACE((typed + u" for "_s + word).toStdString());
        const LetterMarking marking = MarkLetters(typed, word);
        QString typedBack;
        QString wordBack;
        int changes = 0;
        // A mark has letters on every side that has them: only a missing mark has no typed letter,
        // only an extra mark has no expected letter, and a mark is right exactly when both letters
        // match.
        for (const LetterMark& mark : marking.marks) {
            typedBack += mark.typed;
            wordBack += mark.expected;
            EXPECT_EQ(mark.typed.isEmpty(), mark.kind == Kind::Missing);
            EXPECT_EQ(mark.expected.isEmpty(), mark.kind == Kind::Extra);
            EXPECT_EQ(mark.kind == Kind::Right, mark.typed == mark.expected);
            changes += mark.kind == Kind::Right ? 0 : 1;
        }
        EXPECT_EQ(typedBack, typed);
        EXPECT_EQ(wordBack, word);
        // Every pair differs, so at least one mark is not right. That includes "Gruß" against
        // "GRUSS", where ß and the capitals do not count as equal.
        EXPECT_GT(changes, 0);
        EXPECT_FALSE(marking.right);
    }
}
