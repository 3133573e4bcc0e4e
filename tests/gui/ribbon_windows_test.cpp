// Every window the ribbon opens, as a bookkeeper's screen of 1366x768 shows it.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "program/Program.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RibbonWindows : public gui_test::ProgramOnScreen {};

// What a bookkeeper could not read in the window: a grid title or figure cut by its
// column, a control past the window's edge, a window past the screen's.
std::vector<std::string> unreadable(gui::FormWindow& w)
{
    std::vector<std::string> faults;
    // As the bookkeeper sees it: once what its showing started has settled.
    QApplication::processEvents();
    if (!w.screen()->availableGeometry().contains(w.frameGeometry())) faults.push_back("the window runs past the screen");
    for (QTableView* table : w.findChildren<QTableView*>()) {
        if (!table->isVisible()) continue;
        const QAbstractItemModel* rows = table->model();
        QHeaderView* header = table->horizontalHeader();
        const int title_margins = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int cell_margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int c = 0; c < rows->columnCount(); ++c) {
            if (table->isColumnHidden(c)) continue;
            const std::string where = table->objectName().toStdString() + " column " + std::to_string(c);
            const QString title = rows->headerData(c, Qt::Horizontal).toString();
            if (header->isVisible() && table->columnWidth(c) < QFontMetrics(header->font()).horizontalAdvance(title) + title_margins)
                faults.push_back(where + ": title " + title.toStdString());
            for (int r = 0; r < rows->rowCount(); ++r) {
                const QModelIndex cell = rows->index(r, c);
                const QVariant bold = cell.data(Qt::FontRole);
                const QFont font = bold.isValid() ? bold.value<QFont>() : table->font();
                const QString text = cell.data().toString();
                if (table->columnWidth(c) < QFontMetrics(font).horizontalAdvance(text) + cell_margins)
                    faults.push_back(where + ": " + text.toStdString());
            }
        }
    }
    for (forms::Component* component : w.form().components()) {
        QWidget* control = w.widget_of(component->name());
        if (!control || control == &w || !control->isVisible()) continue;
        if (!w.rect().contains(QRect(control->mapTo(&w, QPoint(0, 0)), control->size())))
            faults.push_back(component->name() + " lies outside the window");
    }
    return faults;
}

TEST_F(RibbonWindows, EveryWindowShowsItsGridTitlesAndFiguresWholeAndEveryControlInside)
{
    const std::vector<RibbonCommand> commands = {
        {"اسناد", "صدور و مشاهده سند", "صدور سند(&Z)"},
        {"اسناد", "صدور و مشاهده سند", "مشاهده وضعیت سند(&Y)"},
        {"اسناد", "عملیات تکمیلی روی اسناد", "مشاهده وضعیت سند(&Z)"},
        {"اسناد", "عملیات تکمیلی روی اسناد", "حذف سند(&X)"},
        {"اسناد", "عملیات تکمیلی روی اسناد", "ادغام اسناد(&S)"},
        {"اسناد", "عملیات تکمیلی روی اسناد", "مشاهده اسناد بر اساس شماره عطف(&Q)"},
        {"اسناد", "عملیات تکمیلی روی اسناد", "مشاهده اسناد بر اساس شماره فرعی(&R)"},
        {"اسناد", "عملیات تکمیلی روی اسناد", "جابجایی سند(&W)"},
        {"اسناد", "عملیات تکمیلی روی اسناد", "کپی گیری از سند(&V)"},
        {"اسناد", "عملیات تکمیلی روی اسناد", "قطعی کردن اسناد(&U)"},
        {"اسناد", "عملیات تکمیلی روی اسناد", "انتقال از کدی به کد جدید(&T)"},
        {"اسناد", "عملیات تکمیلی روی اسناد", "فیلترینگ(&Y)"},
        {"تعاریف اولیه", "عناوین حسابها", "سرفصل های حسابداری(&U)"},
        {"تعاریف اولیه", "عناوین حسابها", "کل(&Z)"},
        {"تعاریف اولیه", "عناوین حسابها", "معین(&Y)"},
        {"تعاریف اولیه", "عناوین حسابها", "تفصیل(&X)"},
        {"تعاریف اولیه", "عناوین حسابها", "ریز تفصیل(&W)"},
        {"تعاریف اولیه", "عناوین حسابها", "بهینه سازی(&T)"},
        {"تعاریف اولیه", "عناوین حسابها", "گروه های تفصیلی(&V)"},
        {"تعاریف اولیه", "سایر تعاریف", "تعریف شرح های استاندارد(&Y)"},
        {"تعاریف اولیه", "سایر تعاریف", "ثبت اطلاعات شرکتها(&Z)"},
        {"فروش", "تعاریف اولیه", "کالا / خدمات(&Y)"},
        {"فروش", "تعاریف اولیه", "شخص / شرکت(&X)"},
        {"فروش", "تعاریف اولیه", "واحدهای سنجش(&Z)"},
        {"فروش", "گزارشات", "فاکتور فروش(&Z)"},
        {"گزارشات", "سند", "رویه سند حسابداری(&Z)"},
        {"گزارشات", "سند", "خلاصه اسناد صادره(&Y)"},
        {"گزارشات", "اسناد پرداختنی/دریافتنی", "اسناد پرداختنی(&Y)"},
        {"گزارشات", "اسناد پرداختنی/دریافتنی", "اسناد دریافتنی(&Z)"},
        {"گزارشات", "اسناد پرداختنی/دریافتنی", "چک های سررسید شده(&X)"},
        {"گزارشات", "گردش حساب", "گردش حساب تفصیلی(&Z)"},
        {"گزارشات", "گردش حساب", "گردش حساب ریزتفصیلی(&Y)"},
        {"گزارشات", "عناوین حساب ها", "کل و معین(&Z)"},
        {"گزارشات", "عناوین حساب ها", "تفصیل(&Y)"},
        {"گزارشات", "عناوین حساب ها", "ریز تفصیل(&X)"},
        {"گزارشات", "عناوین حساب ها", "حساب های استفاده شده(&W)"},
        {"گزارشات", "بانک ها", "نمایش ماهیت حساب ها(&Y)"},
        {"گزارشات", "بانک ها", "مغایرت بانکی(&Z)"},
        {"گزارشات", "پیگیری ها", "مشاهده پیگیری ها(&Z)"},
        {"تراز حسابها", "تراز", "تراز کل(&Z)"},
        {"تراز حسابها", "تراز", "تراز معین(&Y)"},
        {"تراز حسابها", "تراز", "تراز تفصیلی(&X)"},
        {"تراز حسابها", "تراز", "تراز ریزتفصیلی(&W)"},
        {"تراز حسابها", "تراز", "تراز انتخابی(&V)"},
        {"تراز حسابها", "تراز 8 ستونی", "حساب های کل(&Z)"},
        {"تراز حسابها", "تراز 8 ستونی", "حساب های معین(&Y)"},
        {"تراز حسابها", "تراز 8 ستونی", "حساب های تفصیلی(&X)"},
        {"تراز حسابها", "تراز 8 ستونی", "واقعه نگار(&V)"},
        {"تراز حسابها", "تراز 8 ستونی", "حساب های ریزتفصیلی(&W)"},
        {"تراز حسابها", "تراز مستقل", "تراز تفصیلی مستقل(&U)"},
        {"تراز حسابها", "تراز مستقل", "تراز ریزتفصیلی مستقل(&Z)"},
        {"تراز حسابها", "مرور حسابها", "مرور حساب ها(&Z)"},
        {"دفاتر ", "دفاتر", "دفتر کل(&Z)"},
        {"دفاتر ", "دفاتر", "دفتر معین(&Y)"},
        {"دفاتر ", "دفاتر", "دفتر تفصیلی(&X)"},
        {"دفاتر ", "دفاتر", "دفتر ریزتفصیلی(&W)"},
        {"دفاتر ", "دفاتر", "دفتر روزنامه(&V)"},
        {"امکانات", "عملیات مالی", "جستجو(&U)"},
        {"امکانات", "عملیات مالی", "تغییر سال مالی جاری(&Z)"},
        {"امکانات", "عملیات مالی", "ثبت صورتحساب بانکی(&W)"},
        {"امکانات", "عملیات مالی", "هشدار دهنده چک های سررسید شده(&V)"},
        {"امکانات", "عملیات مالی", "ورود کد دریافتنی و پرداختنی(&X)"},
        {"امکانات", "عملیات مالی", "مدیریت محیط های کاری(&Y)"},
        {"امکانات", "ناحیه کاربری", "تغییر رمز عبور(&Y)"},
        {"امکانات", "ناحیه کاربری", "واقعه نگار(&X)"},
        {"امکانات", "ناحیه کاربری", "مدیریت کاربران سیستم(&Z)"},
        {"امور مالی", "حساب های بانکی", "تعریف حسابهای بانکی(&Z)"},
        {"امور مالی", "اسناد دریافتی", "مدیریت اسناد دریافتنی(&Z)"},
        {"امور مالی", "دریافت / پرداخت", "ثبت دریافت / پرداخت(&Y)"},
        {"امور مالی", "دریافت / پرداخت", "مشاهده دریافت / پرداخت ها(&X)"},
        {"امور مالی", "دریافت / پرداخت", "تعریف هزینه ها(&Z)"},
        {"عملیات پایان سال", "بستن حساب ها", "صدور سند اختتامیه(&Y)"},
        {"عملیات پایان سال", "بستن حساب ها", "صدور سند افتتاحیه(&Z)"},
        {"عملیات پایان سال", "بستن حساب ها", "حسابهایی که ماهیت آنها رعایت نشده است(&W)"},
        {"عملیات پایان سال", "بستن حساب ها", "سود و زیان(&X)"},
    };
    gui_test::Script script;
    log_in(script);
    std::vector<std::string> faults;
    walk_ribbon(script, commands, [&](gui::FormWindow& w, const std::string& caption) {
        for (const std::string& fault : unreadable(w)) faults.push_back(caption + " (" + w.form().name() + "): " + fault);
        gui_test::screenshot(&w, "ribbon_window_" + w.form().name());
    });
    play(script, 300000);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

}  // namespace
