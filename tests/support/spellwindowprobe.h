#pragma once

#include "core/app/transferdata.h"
#include "core/settings/settingsfile.h"
#include "core/spelltest/testsession.h"
#include "gui/app/spellwindow.h"

#include <QPageLayout>
#include <QPixmap>

#include <chrono>
#include <optional>

namespace wl::test {

// The main window's lasting state, for a test that checks it after a command or
// starts from a state no command leads to. The program itself reaches it only
// through its commands.
class SpellWindowProbe {
public:
    explicit SpellWindowProbe(TSpellWindow& window) : window_(window) {}

    Settings& MutableSettings() const { return window_.settings_; }
    TestSession& Session() const { return window_.Session; }
    TTestXfer& TestXfer() const { return window_.TestXfer; }
    TComboBoxData& UserData() const { return window_.UserData; }
    TListBoxData& ListData() const { return window_.ListData; }
    TListBoxData& LogData() const { return window_.LogData; }
    TListBoxData& DeleteListData() const { return window_.DeleteListData; }
    std::optional<QPixmap>& Background() const { return window_.Background; }
    QPageLayout& PageLayout() const { return window_.PageLayout; }
    std::chrono::milliseconds& LockWait() const { return window_.LockWait; }

private:
    TSpellWindow& window_;
};

inline SpellWindowProbe Probe(TSpellWindow& window) {
    return SpellWindowProbe(window);
}

} // namespace wl::test
