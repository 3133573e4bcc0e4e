#pragma once

#include "platform/db/query.h"
#include "vouchers/YearEndForms.h"

#include <string>

class Program;

// The closing voucher: every remaining balance of the year reversed, in one transaction.
class TfrmInputEnding final : public YearVoucherForm {
public:
    explicit TfrmInputEnding(Program& prog);

    forms::Button btnexit { *this, "btnexit" };
    db::Query adoqinitMande;
    db::Query adoqTemp;

    // The closing voucher's number as the window last worked it out.
    std::string strSno;

    // The next reference number of the current year, as text.
    std::string Ret_Max_Atfno();

    void FormShow();
    void BitBtn1Click();

private:
    // Writes the voucher; false when the year turned out to be closed meanwhile.
    bool write_closing();
};
