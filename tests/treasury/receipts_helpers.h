#pragma once

#include "program_fixture.h"

#include "platform/forms/forms.h"
#include "program/Program.h"
#include "treasury/CustGrid_Unit.h"
#include "treasury/DP_Unit.h"
#include "treasury/PCheqGrid_Unit.h"
#include "treasury/frmCheqGrid_Unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the receipts tests share: a suite with bank accounts 1 and 12, counterparties 5 and
// 9, two cost headings, three registered cheques 101 (1000), 102 (2500) and 103 (700),
// and a book of account 12 whose leaves 9001 (4000) and 9002 (300) are issued and 9003 is
// blank; and the pickers driven as their user drives them.
namespace receipts_test {

inline void seed(db::Connection& suite)
{
    for (const char* sql : {
             "insert into \"bank\" (\"id\", \"bname\", \"acc\", \"active\") values (1, 'سپه', '0101', 1)",
             "insert into \"bank\" (\"id\", \"bname\", \"acc\", \"active\") values (12, 'ملت', '1212', 1)",
             "insert into \"cust\" (\"c#\", \"cname\", \"mahiyat\") values (5, 'شركت الف', 1)",
             "insert into \"cust\" (\"c#\", \"cname\", \"mahiyat\") values (9, 'فروشگاه ب', 2)",
             "insert into \"cost\" (\"cost\", \"kol\", \"moein\", \"t#1\", \"t#2\") values ('اجاره', 81, 1, 0, 0)",
             "insert into \"cost\" (\"cost\", \"kol\", \"moein\", \"t#1\", \"t#2\") values ('حمل', 81, 2, 0, 0)",
             "insert into \"cheq\" (\"ch#\", \"edate\", \"bank\", \"cprice\", \"payer\", \"status\", \"ifbargashti\", \"bid\")"
             " values ('101', '05/09/10', 'ملت', 1000, 'شركت الف', 0, 0, 0)",
             "insert into \"cheq\" (\"ch#\", \"edate\", \"bank\", \"cprice\", \"payer\", \"status\", \"ifbargashti\", \"bid\")"
             " values ('102', '05/10/01', 'سپه', 2500, 'شركت الف', 0, 0, 0)",
             "insert into \"cheq\" (\"ch#\", \"edate\", \"bank\", \"cprice\", \"payer\", \"status\", \"ifbargashti\", \"bid\")"
             " values ('103', '05/11/20', 'تجارت', 700, 'شركت ج', 0, 0, 0)",
             "insert into \"dc\" (\"bid\", \"dcname\", \"firstser\", \"pcount\", \"des\", \"active\") values (12, 'دسته اول', 9001, 3, '', 1)",
             "insert into \"pcheq\" (\"dcid\", \"ch#\", \"edate\", \"price\", \"vajh\", \"status\", \"ifbargashti\")"
             " select \"dcid\", 9001, '05/03/01', 4000, 'فروشگاه ب', 1, 0 from \"dc\"",
             "insert into \"pcheq\" (\"dcid\", \"ch#\", \"edate\", \"price\", \"vajh\", \"status\", \"ifbargashti\")"
             " select \"dcid\", 9002, '05/03/05', 300, 'فروشگاه ب', 1, 0 from \"dc\"",
             "insert into \"pcheq\" (\"dcid\", \"ch#\", \"edate\", \"price\", \"vajh\", \"status\", \"ifbargashti\")"
             " select \"dcid\", 9003, '', 0, '', 0, 0 from \"dc\"",
         })
        test_support::exec(suite, sql);
}

// The row of the picker's list that holds the cheque of that number; -1 when none does.
inline int row_of(db::Query& q, const std::string& number)
{
    for (int i = 0; i < q.record_count(); ++i)
        if (db::to_text(q.value_at(i, q.field("ch#").index())) == number) return i;
    return -1;
}

// Opens a picker with its button, chooses the cheques of these numbers and confirms;
// `seen` gets the numbers the picker listed.
template <class Picker>
void pick(ui::ScriptedServices& s, const char* form, forms::Button& button, std::vector<std::string> numbers,
          std::vector<std::string>* seen = nullptr)
{
    s.on_modal(form, [numbers, seen](forms::Form& f) {
        auto& p = static_cast<Picker&>(f);
        db::Query& q = *p.DBGrid1.data_source();
        if (seen)
            for (int i = 0; i < q.record_count(); ++i) seen->push_back(db::to_text(q.value_at(i, q.field("ch#").index())));
        for (const auto& n : numbers) {
            const int row = row_of(q, n);
            EXPECT_GE(row, 0) << "cheque " << n << " is not offered";
            if (row < 0) continue;
            p.DBGrid1.click_cell(row, 0);
            p.btnSelect.user_click();
        }
        p.btnSubmit.user_click();
        return ui::ModalResult::Cancel;
    });
    button.user_click();
}
inline void pick_received(ui::ScriptedServices& s, forms::Button& button, std::vector<std::string> numbers)
{
    pick<TfrmCheqGrid>(s, "frmCheqGrid", button, std::move(numbers));
}
inline void pick_leaves(ui::ScriptedServices& s, TfrmDP& dp, std::vector<std::string> numbers)
{
    pick<TfrmPCheqGrid>(s, "frmPCheqGrid", dp.btnPCheq, std::move(numbers));
}

// A key in a side's name list opens the counterparty picker; the name typed into its search
// box and Enter choose the first row that holds it.
inline void choose_customer(ui::ScriptedServices& s, forms::ComboBox& names, const std::string& name)
{
    s.on_modal("frmCustGrid", [name](forms::Form& f) {
        auto& p = static_cast<TfrmCustGrid&>(f);
        p.type_text(name);
        p.press(forms::Key::Enter);
        return ui::ModalResult::Cancel;
    });
    names.set_focus();
    names.owner().type_text("a");
}

// The date typed and Enter, the amount typed (when the box takes one) and Enter, the
// description typed and Enter, which saves.
inline void finish(TfrmDP& dp, const std::string& date, const std::string& amount, const std::string& des)
{
    dp.txtDate.set_focus();
    dp.txtDate.select_all();
    dp.type_text(date);
    dp.press(forms::Key::Enter);
    if (dp.txtPrice.enabled()) {
        dp.txtPrice.select_all();
        dp.type_text(amount);
        dp.press(forms::Key::Enter);
    }
    dp.type_text(des);
    dp.press(forms::Key::Enter);
}

}  // namespace receipts_test
