#pragma once

#include "platform/forms/forms.h"

#include <string>

class Program;

// The nature adjustment window; the fields the account pickers write.
class TfrmTeydorehProblems final : public forms::Form {
public:
    explicit TfrmTeydorehProblems(Program& prog);

    std::string strKol;
    std::string strKolName;
    std::string strMoein;
    std::string strMoeinName;
    std::string strTafsil;
    std::string strTafsilName;
    std::string strRizTafsil;
    std::string strRizTafsilName;

private:
    Program& prog;
};
