#pragma once

#include "core/app/filelock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>

namespace wl {

// A user's log: the log directory, the first 8 characters of the name as they
// stand (7 when the 8th would be half a character), and ".log". Users whose names
// agree in 8 characters share a log.
QString LogFilePath(const QString& logPath, const QString& userName);

// One log line: user, list, score, "month/day/year " and the time on a 12-hour
// dial with the hour padded to two places ("3/7/1995  9:05a.m."), ended by CR LF.
QByteArray LogLine(const QString& user, const QString& list, int score, const QDateTime& when);

// Appends one complete line in a single write while holding the log's lock, so
// two programs appending to one log, a program trimming it, or a crash never
// leave half a line or lose one. A log whose last line has no line end gets one
// first. A file of the name in another letter case is used when no file of the
// exact name exists. A line the disk took only part of is cut off again. InUse:
// another Wordlark held the lock for all of `lockWait`, and nothing was written;
// NotALock: something other than a lock file stands at the lock's name.
enum class AppendResult { Written, OpenFailed, WriteFailed, InUse, NotALock };
AppendResult AppendLogLine(const QString& path, const QByteArray& line,
                           std::chrono::milliseconds lockWait = kLockWait);

// AppendLogLine for any file of whole lines: `lines` (each ended by CR LF) go in
// one write, after `headerWhenEmpty` when the file is missing or empty.
AppendResult AppendWholeLines(const QString& path, const QByteArray& lines,
                              const QByteArray& headerWhenEmpty,
                              std::chrono::milliseconds lockWait = kLockWait);

} // namespace wl
