/*
 * Checks a proposed spelling list name and returns the message for its first fault, or an empty
 * string when it passes. The checks run in a fixed order: empty, slash or backslash, "..", control
 * character, then whitespace.
 */
#include "listname.h"

#include <algorithm>

namespace wl {

// Because of the fixed order, "a b/c" reports the slash rather than the blank. Length is not
// checked here.
QString ListNameFault(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("Please type a name for the spelling list.");
    if (name.contains(u'/') || name.contains(u'\\'))
        return QStringLiteral("A spelling list name cannot contain '/' or '\\', as it names a file "
                              "in the spelling list directory.");
    if (name.contains(QStringLiteral("..")))
        return QStringLiteral("A spelling list name cannot contain '..', as it names a file in the "
                              "spelling list directory.");
    // Returns true when any character of the name satisfies the given test.
    const auto has = [&name](auto test) { return std::any_of(name.begin(), name.end(), test); };
    if (has([](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("A spelling list name cannot contain a control character.");
    // isSpace rejects tabs and other whitespace as well as the plain blank.
    if (has([](QChar c) { return c.isSpace(); }))
        return QStringLiteral("A spelling list name cannot contain a blank, as the event log "
                              "separates its fields with blanks.");
    return {};
}

} // namespace wl
