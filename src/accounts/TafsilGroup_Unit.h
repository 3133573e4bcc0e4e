#pragma once

#include "platform/forms/forms.h"

#include <cstdint>
#include <vector>

class Program;

// The multi-select list of the detail editor's bulk group assignment: every account of
// one level, ticked by the user; the ticks stay until the next opening.
class TfrmTafsilGroup final : public forms::Form {
public:
    explicit TfrmTafsilGroup(Program& prog);

    forms::CheckListBox clbTafsil { *this, "clbTafsil" };
    forms::Button btnAll { *this, "btnAll" };
    forms::Button btnNone { *this, "btnNone" };
    forms::Button btnExit { *this, "btnExit" };

    // Empties the list and fills it with the accounts of the level by name, all unticked.
    void fill(int level);
    std::vector<std::int64_t> ticked_codes() const;

private:
    void lay_out();
    void wire_events();

    std::vector<std::int64_t> m_codes;   // at the index of their names
    Program& prog;
};
