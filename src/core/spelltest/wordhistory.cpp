/*
 * Reads one child's word record for a command: the lines of that full name become asked words that
 * build the review schedule. The last non-empty list per word is also kept.
 */
#include "core/spelltest/wordhistory.h"

namespace wl {

std::vector<AskedWord> AskedWords(const QList<WordRecordLine>& lines) {
    std::vector<AskedWord> asked;
    asked.reserve(static_cast<std::size_t>(lines.size()));
    for (const WordRecordLine& line : lines)
        asked.push_back({line.when, line.word, line.firstTryRight, line.tries});
    return asked;
}

WordHistory ReadWordHistory(const QString& logPath, const QString& userName) {
    WordHistory history;
    history.path = WordRecordPath(logPath, userName);
    const WordRecordRead read = ReadWordRecord(history.path, userName);
    history.status = read.status;
    history.skipped = read.parse.skipped;
    history.schedule = ReviewSchedule(AskedWords(read.parse.lines));
    for (const WordRecordLine& line : read.parse.lines) {
        // A line with an empty list is skipped, so it cannot wipe the list an earlier line gave
        // the same word.
        if (line.list.isEmpty())
            continue;
        // insert replaces any earlier entry, so the last such line in the record wins.
        history.lastList.insert(line.word, line.list);
    }
    return history;
}

} // namespace wl
