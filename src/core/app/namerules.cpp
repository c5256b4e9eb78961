/*
 * Checks typed user and spelling-list names against what ScanNameCharacters reports, returning the
 * translated reason for the first rule broken, or a null string when none is. The order of the
 * checks decides which message a name breaking several rules gets.
 */
#include "core/app/namerules.h"

#include "core/app/fileutil.h"

#include <QCoreApplication>

namespace wl {

namespace {
// Gives tr() the context NameRules for these messages.
struct NameRules {
    Q_DECLARE_TR_FUNCTIONS(NameRules)
};
} // namespace

QString UserNameFault(const QString& name) {
    const NameCharacters found = ScanNameCharacters(name);
    // The blank is checked first, so "a/b c" gets the blank message.
    if (found.blank)
        return NameRules::tr("A user name cannot contain a blank.\n"
                             "Please type the name as one word.");
    if (found.separator)
        return NameRules::tr("A user name cannot contain '/' or '\\'.");
    if (name.startsWith(u'.'))
        return NameRules::tr("A user name cannot begin with '.', as its log file would be hidden.");
    if (found.control)
        return NameRules::tr("A user name cannot contain a control character.");
    return {};
}

QString ListNameFault(const QString& name) {
    // An empty user name passes UserNameFault, but an empty list name is refused here.
    if (name.isEmpty())
        return NameRules::tr("Please type a name for the spelling list.");
    const NameCharacters found = ScanNameCharacters(name);
    if (found.separator)
        return NameRules::tr("A spelling list name cannot contain '/' or '\\', as it names a file "
                             "in the spelling list directory.");
    // ".." is refused even with no separator, as in "my..list".
    if (name.contains(QStringLiteral("..")))
        return NameRules::tr("A spelling list name cannot contain '..', as it names a file in the "
                             "spelling list directory.");
    if (name.startsWith(u'.'))
        return NameRules::tr("A spelling list name cannot begin with '.', as its file would be "
                             "hidden and never shown among the spelling lists.");
    if (found.control)
        return NameRules::tr("A spelling list name cannot contain a control character.");
    if (found.blank)
        return NameRules::tr("A spelling list name cannot contain a blank, as the event log "
                             "separates its fields with blanks.");
    return {};
}

} // namespace wl
