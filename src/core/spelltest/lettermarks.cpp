#include "core/spelltest/lettermarks.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace wl {

namespace {

// The letters of `text` as a reader counts them, each in composed form so that two
// ways of writing one letter compare equal.
QList<QString> Letters(const QString& text) {
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QList<QString> letters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, composed);
    qsizetype start = 0;
    while (finder.toNextBoundary() >= 0) {
        const qsizetype end = finder.position();
        letters.append(composed.mid(start, end - start));
        start = end;
    }
    return letters;
}

} // namespace

LetterMarking MarkLetters(const QString& typed, const QString& word) {
    const QList<QString> a = Letters(typed);
    const QList<QString> b = Letters(word);
    const auto n = static_cast<std::size_t>(a.size());
    const auto m = static_cast<std::size_t>(b.size());

    // cost[i][j]: the fewest changes from the first i typed letters to the first j of
    // the word, a swap of neighbours counting as one.
    std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = 0; i <= n; ++i)
        cost[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j)
        cost[0][j] = static_cast<int>(j);
    const auto at = [](const QList<QString>& letters, std::size_t index) -> const QString& {
        return letters[static_cast<qsizetype>(index)];
    };
    const auto swapped = [&](std::size_t i, std::size_t j) {
        // Two like letters "swapped" are two right ones, which always cost less.
        return i >= 2 && j >= 2 && at(a, i - 1) == at(b, j - 2) && at(a, i - 2) == at(b, j - 1);
    };
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const int change = at(a, i - 1) == at(b, j - 1) ? 0 : 1;
            int best =
                std::min({cost[i - 1][j - 1] + change, cost[i - 1][j] + 1, cost[i][j - 1] + 1});
            if (swapped(i, j))
                best = std::min(best, cost[i - 2][j - 2] + 1);
            cost[i][j] = best;
        }
    }

    // Walked back from the end, so the first choice taken puts a change as late as it
    // can go.
    LetterMarking result;
    std::size_t i = n;
    std::size_t j = m;
    using Kind = LetterMark::Kind;
    while (i > 0 || j > 0) {
        const int here = cost[i][j];
        if (i > 0 && j > 0 && swapped(i, j) && here == cost[i - 2][j - 2] + 1) {
            result.marks.append({Kind::Swapped, at(a, i - 1), at(b, j - 1)});
            result.marks.append({Kind::Swapped, at(a, i - 2), at(b, j - 2)});
            i -= 2;
            j -= 2;
        } else if (i > 0 && here == cost[i - 1][j] + 1) {
            result.marks.append({Kind::Extra, at(a, i - 1), QString()});
            --i;
        } else if (j > 0 && here == cost[i][j - 1] + 1) {
            result.marks.append({Kind::Missing, QString(), at(b, j - 1)});
            --j;
        } else {
            const bool same = at(a, i - 1) == at(b, j - 1);
            result.marks.append({same ? Kind::Right : Kind::Wrong, at(a, i - 1), at(b, j - 1)});
            --i;
            --j;
        }
    }
    std::reverse(result.marks.begin(), result.marks.end());

    result.right = cost[n][m] == 0;
    result.caseOnly = !result.right && n == m;
    for (std::size_t k = 0; result.caseOnly && k < n; ++k)
        result.caseOnly = at(a, k).compare(at(b, k), Qt::CaseInsensitive) == 0;
    return result;
}

QString PlainMarking(const LetterMarking& marking) {
    using Kind = LetterMark::Kind;
    QString text;
    const QList<LetterMark>& marks = marking.marks;
    for (qsizetype k = 0; k < marks.size();) {
        const Kind kind = marks[k].kind;
        if (kind == Kind::Right) {
            text += marks[k++].typed;
            continue;
        }
        // A swapped pair stands alone, so that two pairs side by side read as two.
        const qsizetype end =
            kind == Kind::Swapped
                ? std::min(k + 2, marks.size())
                : std::find_if(marks.begin() + k, marks.end(), [kind](const LetterMark& mark) {
                      return mark.kind != kind;
                  }) - marks.begin();
        QString typed;
        QString expected;
        for (; k < end; ++k) {
            typed += marks[k].typed;
            expected += marks[k].expected;
        }
        text += u'[' + typed + (kind == Kind::Swapped ? u'\u2194' : u'\u2192') + expected + u']';
    }
    return text;
}

} // namespace wl
