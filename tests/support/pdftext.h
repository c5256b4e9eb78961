#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace wl::test {

// What poppler's tools read in a PDF file, as a reader of the file would see it.
// The text as laid out, a table's row on one line, of one page (from 1) or of all of
// them; a failed run gives its error text, which no check expects.
inline QString PdfText(const QString& path, int page = 0) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << path << QStringLiteral("-");
    QProcess run;
    run.start(QStringLiteral("pdftotext"), args);
    if (!run.waitForFinished() || run.exitCode() != 0)
        return QStringLiteral("(pdftotext failed: %1 %2)")
            .arg(run.errorString(), QString::fromUtf8(run.readAllStandardError()));
    return QString::fromUtf8(run.readAllStandardOutput());
}

// A field of pdfinfo's report ("Pages", "Page size"), or empty.
inline QString PdfInfo(const QString& path, const QString& field) {
    QProcess run;
    run.start(QStringLiteral("pdfinfo"), {path});
    if (!run.waitForFinished() || run.exitCode() != 0)
        return {};
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match =
        line.match(QString::fromUtf8(run.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

inline int PdfPages(const QString& path) {
    bool ok = false;
    const int pages = PdfInfo(path, QStringLiteral("Pages")).toInt(&ok);
    return ok ? pages : -1;
}

// The lines of a text with each run of blanks made one and empty lines dropped.
inline QStringList TextLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line.simplified());
    }
    return lines;
}

// The first of `wanted` that is not among `lines` in order (each after the one before),
// or empty when all are: a check then shows which line is missing.
inline QString FirstMissingInOrder(const QStringList& lines, const QStringList& wanted) {
    qsizetype at = 0;
    for (const QString& line : wanted) {
        at = lines.indexOf(line, at);
        if (at < 0)
            return line;
        ++at;
    }
    return {};
}

} // namespace wl::test
