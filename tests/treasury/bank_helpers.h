/*
 * Gives the bank window tests their fixture: shortcuts that type and click in the window, and
 * queries that read the stored rows back. Tests act through the former and compare the latter with
 * literal rows, so they depend on the column order of the queries. The program must exist before
 * frm() is used.
 */
#pragma once

#include "treasury_fixture.h"

#include "treasury/Banks_Unit.h"
#include "treasury/TreasuryTexts.h"
#include "session/main_Unit.h"

namespace treasury_test {

namespace tx = treasury_texts;

// The bank window driven as its user drives it.
class BanksTest : public TreasuryTest {
protected:
    TfrmBanks& frm() { return prog->frmBanks; }
    // Chooses each level by typing its code and Enter, as far as codes are given.
    void choose(const std::vector<std::string>& codes)
    {
        forms::ComboBox* boxes[] = { &frm().cmbKNo, &frm().cmbMNo, &frm().cmbTafsil, &frm().cmbRizTafsil };
        // Takes four codes at most, one for each box; an empty code still presses Enter.
        for (std::size_t i = 0; i < codes.size(); ++i) type_into(*boxes[i], codes[i], true);
    }
    void fill(const std::string& bank, const std::string& acc, const std::string& balance = "0")
    {
        type_into(frm().cmbBank, bank);
        type_into(frm().txtAcc, acc);
        type_into(frm().txtMojoodi, balance);
    }
    void save_account(const std::string& bank, const std::string& acc, const std::string& balance = "0")
    {
        fill(bank, acc, balance);
        frm().btnSave.user_click();
    }
    void click_row(int recno) { frm().DBGrid1.click_cell(recno, 0); }
    Rows banks()
    {
        return suite("select \"id\", \"bname\", \"dep\", \"acc\", \"owner\", \"K#\", \"KName\", \"M#\", \"MName\", \"active\","
                     " \"des\", \"t#1\", \"tname\", \"t#2\", \"rname\" from \"bank\" order by \"id\"");
    }
    Rows balances()
    {
        return suite("select \"pkind\", \"c#\", \"f#\", \"syear\", \"a#\", \"des\", \"bed\", \"bes\", \"fkind\" from \"tasvieh\""
                     " order by \"c#\" desc");
    }
    Rows opening(const std::string& party, const std::string& bed)
    {
        // The party is -(20 + id), so account 3 would be "-23". The amount goes into "bed" and
        // "bes" stays 0.
        return { { "6", party, "0", prog->frmMain.strCurrentYear, "1", today() + ":   " + tx::openingText, bed, "0", "-2" } };
    }
};

}  // namespace treasury_test
