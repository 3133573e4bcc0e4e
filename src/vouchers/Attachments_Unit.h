#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmAttachments final : public forms::Form {
public:
    explicit TfrmAttachments(Program& prog);

private:
    Program& prog;
};
