/*
 * Builds the message of a settings file failure: a Persian line naming the file and, for a bad
 * name or value, the section or key, joined with the system's reason by text::with_reason.
 */
#include "platform/ini/ini_error.h"

#include "platform/text/reason.h"

namespace ini {

namespace {

std::string lead_line(IniFailure failure, const std::filesystem::path& file, std::string_view name)
{
    const std::string in_file = " در پرونده تنظيمات " + file.string();
    const std::string quoted = "\"" + std::string(name) + "\"";
    switch (failure) {
    // Read and write failures concern the whole file, so name is not used.
    case IniFailure::Read: return "پرونده تنظيمات " + file.string() + " خوانده نشد";
    case IniFailure::Write: return "پرونده تنظيمات " + file.string() + " نوشته نشد";
    case IniFailure::SectionName: return "نام بخش " + quoted + in_file + " درست نيست";
    case IniFailure::KeyName: return "نام کليد " + quoted + in_file + " درست نيست";
    case IniFailure::ValueLines: return "مقدار کليد " + quoted + in_file + " بيش از يک سطر است";
    }
    // Reached only by a value outside the enumerators.
    return file.string();
}

} // namespace

// The base text is built from the parameter, since m_failure is not yet set when the base is
// constructed.
IniError::IniError(IniFailure failure, const std::filesystem::path& file, std::string_view name,
                   const std::string& reason)
    : std::runtime_error(text::with_reason(lead_line(failure, file, name), reason))
    , m_failure(failure)
{
}

} // namespace ini
