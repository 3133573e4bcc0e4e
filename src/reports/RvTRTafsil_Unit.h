#pragma once

#include "reports/ReviewGrid.h"

class Program;

// Account review, the sub-detail accounts of one detail account under a subsidiary
// account: the last of the review grids.
class TfrmRvTRTafsil final : public ReviewGrid {
public:
    explicit TfrmRvTRTafsil(Program& prog);

    // Every level-1 detail account, whichever subsidiary accounts use it.
    void init_TComboes();
    void clear_TComboes();

    db::Query& adoqRvTRTafsil = adoqReview;
};
