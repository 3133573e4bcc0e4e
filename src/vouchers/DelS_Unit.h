#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "vouchers/AttachmentFolders.h"
#include "vouchers/RangePicker_Unit.h"
#include "vouchers/VoucherNumbers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Program;

// Deletes a range of vouchers and closes the gap, in the book and in the sibling cheque
// book's voucher numbers alike.
class TfrmDelS final : public forms::Form {
public:
    explicit TfrmDelS(Program& prog);

    forms::Label lblFrom { *this, "lblFrom" };
    forms::Edit txtFrom { *this, "txtFrom" };
    forms::Label lblUntil { *this, "lblUntil" };
    forms::Edit txtUntil { *this, "txtUntil" };
    forms::Button btnDel { *this, "btnDel" };
    forms::CheckBox chkShowAll { *this, "chkShowAll" };
    forms::GroupBox grpGoTo { *this, "grpGoTo" };
    forms::RadioButton rbfirst { grpGoTo, "rbfirst" };
    forms::RadioButton rbLast { grpGoTo, "rbLast" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnclose { *this, "btnclose" };
    forms::PopupMenu pmnuDel { *this, "pmnuDel" };
    forms::MenuItem f111 { pmnuDel, "f111" };
    db::Query adoqTemp;
    db::Query adoqDravinel;

    void btnDelClick();
    // The sibling cheque book's numbers above `upper` move down by upper - lower + 1.
    void shift_SNo_in_Dravinel_SNO_Table(const std::string& upper, const std::string& lower);

    // Shared with the move, the merge and the renumbering by date: whether the sibling cheque
    // book exists, and one change of numbers made in both books. The sibling commits first and
    // its rows of the year are put back should the book then fail to commit, so a failure at
    // any step leaves both as they were. The attachment folders' moves are written into the
    // book with the change and carried out once both committed, after whatever moves an
    // earlier change still owes; what could not be moved is told.
    bool sibling_exists();
    using FoldersPart = std::function<void(vouchers::FolderMoves& moves)>;
    void in_both_books(const std::function<void(db::Connection& book)>& book_part,
                       const std::function<void(db::Connection& cheques)>& cheques_part,
                       const FoldersPart& folders_part);

private:
    void lay_out();
    void wire_events();
    void FormShow();
    void FormClose();
    db::Recordset sibling_rows(const std::string& year);
    void put_back_sibling_rows(const std::string& year, const db::Recordset& rows);
    void report_unmoved(const std::vector<std::string>& unmoved);

    RangePicker picker;
    Program& prog;
};
