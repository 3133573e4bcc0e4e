/*
 * Prints each account combination found in the voucher rows once, in account order. The button
 * fills the report window's own query and then opens the report on it.
 */
#include "reports/UsedCodes_Unit.h"

#include "reports/CodeZeroRows.h"
#include "reports/ReportFamilyTexts.h"
#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

TfrmUsedCodes::TfrmUsedCodes(Program& prog)
    : forms::Form(prog.services, "frmUsedCodes")
    , prog(prog)
{
    BitBtn1.set_caption(report_texts::kUsedCodesPrint);
    BitBtn1.on_click = [this] { BitBtn1Click(); };
    set_arrangement(forms::Arrangement::column({ BitBtn1 }));
}

void TfrmUsedCodes::BitBtn1Click()
{
    // Done before the query below reads the chart, once for each detail level.
    code_zero_rows::ensure(prog.dmHoruf.ADOConnection, 2);
    code_zero_rows::ensure(prog.dmHoruf.ADOConnection, 1);
    db::Query& q = prog.frmReport.adoqTemp;
    q.close();
    q.sql().clear();
    q.sql().add("select \"bs\".\"k#\" as \"k#\", \"bs\".\"m#\" as \"m#\", \"bs\".\"t#1\" as \"t#1\", \"bs\".\"t#2\" as \"t#2\",");
    q.sql().add("\"Kol\".\"KName\" as \"KName\", \"Moein\".\"MName\" as \"MName\",");
    q.sql().add("coalesce(\"tafsil\".\"TName\", '') as \"TName\", coalesce(\"rtafsil\".\"TName\", '') as \"RTName\"");
    // These are inner joins: a voucher row whose general or subsidiary account is not in the chart
    // is left out.
    q.sql().add("from \"bs\" join \"Kol\" on \"Kol\".\"K#\" = \"bs\".\"k#\"");
    q.sql().add("join \"Moein\" on \"Moein\".\"K#\" = \"bs\".\"k#\" and \"Moein\".\"M#\" = \"bs\".\"m#\"");
    // A detail code lists with its name when the chart has one, and without when it has
    // none (code 0 among them), whether or not the code-0 rows happen to be there.
    q.sql().add("left join \"Tafsil\" \"tafsil\" on \"tafsil\".\"T#\" = \"bs\".\"t#1\" and \"tafsil\".\"tl\" = 1");
    q.sql().add("left join \"Tafsil\" \"rtafsil\" on \"rtafsil\".\"T#\" = \"bs\".\"t#2\" and \"rtafsil\".\"tl\" = 2");
    q.sql().add("where \"bs\".\"t#1\" is not null and \"bs\".\"t#2\" is not null");
    // Grouping folds repeated use into one line: three voucher rows on 1/2/0/0 print once. The
    // names are listed too because the select reads them outside any aggregate.
    q.sql().add("group by \"bs\".\"k#\", \"bs\".\"m#\", \"bs\".\"t#1\", \"bs\".\"t#2\", \"Kol\".\"KName\", \"Moein\".\"MName\",");
    q.sql().add("\"tafsil\".\"TName\", \"rtafsil\".\"TName\"");
    q.sql().add("order by \"bs\".\"k#\", \"bs\".\"m#\", \"bs\".\"t#1\", \"bs\".\"t#2\"");
    q.open();
    // The null query makes run_report read adoqTemp, the query just opened.
    prog.frmReport.run_report({ "UsedCodes", { { "title", prog.frmMain.RepTitle } }, false, true, nullptr, {} });
}
