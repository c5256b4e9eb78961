#pragma once

namespace wl {

// Lets screen readers announce an editable combo box by its name ("User") rather
// than by the text typed in it, which is what Qt gives on this platform.
void InstallAccessibleComboNames();

} // namespace wl
