/*
 * Scans a template once from left to right, and placeholders() runs the same scan with a lookup
 * that only records names, so listing and filling agree on what counts as a name.
 */
#include "platform/report/template_text.h"

namespace report {

std::vector<std::string> placeholders(std::string_view text)
{
    std::vector<std::string> names;
    fill_template(text, [&](const std::string& name) {
        names.push_back(name);
        return std::string();
    });
    return names;
}

std::string fill_template(std::string_view text, const std::function<std::string(const std::string&)>& lookup)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto open = text.find('{', i);
        if (open == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) {
            // An opening brace without a closing one is plain text, copied with whatever precedes
            // it.
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, open - i));
        // The looked-up text goes straight to the output and is not scanned again, so braces
        // inside a value stay as they are.
        out += lookup(std::string(text.substr(open + 1, close - open - 1)));
        i = close + 1;
    }
    return out;
}

}  // namespace report
