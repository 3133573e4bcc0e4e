#pragma once

#include "reports/ReviewGrid.h"

#include <string>

class Program;

// Account review, the level-1 detail accounts of one subsidiary account; a double click
// opens the sub-detail accounts of the row's detail account when it takes them.
class TfrmRvTTafsil final : public ReviewGrid {
public:
    explicit TfrmRvTTafsil(Program& prog);

    bool check_if_Tafsil_has_RizTafsil(const std::string& tafsil);

    db::Query& adoqRvTTafsil = adoqReview;

    void FormShow();
    void DBGrid1DblClick();
};
