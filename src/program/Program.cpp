/*
 * Builds the whole set of windows in three passes and takes it down again. The member initialisers
 * first take raw storage for each window and bind its named reference to it, the constructor body
 * then builds the windows in that same order, and start() later runs their create() handlers,
 * again in that order. m_slots drives the later passes and the teardown, so the order of the
 * reserve() calls decides the order of building, creation and, reversed, destruction. A window
 * therefore exists as an object before its creation handler has run.
 */
#include "program/Program.h"

#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"
#include "session/Splash_Unit.h"
#include "session/main_Unit.h"
#include "accounts/kol_Unit.h"
#include "accounts/moein_Unit.h"
#include "accounts/tafsil_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "vouchers/Help_Unit.h"
#include "vouchers/SStatus_Unit.h"
#include "vouchers/DelS_Unit.h"
#include "vouchers/ChangeSno_Unit.h"
#include "vouchers/Fixer_Unit.h"
#include "vouchers/Filter_Unit.h"
#include "session/CurrentYear_Unit.h"
#include "reports/report_Unit.h"
#include "reports/OrderReport_Unit.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/DaftMoein_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/TarazAmaliyat_Unit.h"
#include "reports/TarazTafsil_Unit.h"
#include "reports/TAmaliyat_Unit.h"
#include "reports/TafsilMos_Unit.h"
#include "reports/DaftTaf_Unit.h"
#include "vouchers/Filtered_Unit.h"
#include "vouchers/Ending_Unit.h"
#include "vouchers/InputEnding_Unit.h"
#include "vouchers/Starting_Unit.h"
#include "vouchers/InputStarting_Unit.h"
#include "reports/TKol8_Unit.h"
#include "reports/TMoin8_Unit.h"
#include "reports/RepTitle_Unit.h"
#include "treasury/spar_Unit.h"
#include "session/About_Unit.h"
#include "session/Calender_Unit.h"
#include "session/Password_Unit.h"
#include "vouchers/Gardesh_Unit.h"
#include "reports/DaftRizTaf_Unit.h"
#include "vouchers/Copy_Unit.h"
#include "vouchers/Search_Unit.h"
#include "treasury/ExpiredCheqs_Unit.h"
#include "treasury/AlarmExpired_Unit.h"
#include "session/ChangePass_Unit.h"
#include "reports/TarazEntekhabi_Unit.h"
#include "vouchers/Attachments_Unit.h"
#include "accounts/Kala_Unit.h"
#include "accounts/Cust_Unit.h"
#include "reports/FactRep_Unit.h"
#include "treasury/BList_Unit.h"
#include "treasury/conflict_Rep_Unit.h"
#include "session/Logger_Unit.h"
#include "treasury/Conflict1_Unit.h"
#include "accounts/Unit_Unit.h"
#include "accounts/Company_Unit.h"
#include "accounts/Des_Unit.h"
#include "accounts/DesSelect_Unit.h"
#include "accounts/PB_Main_Unit.h"
#include "accounts/PB_Persons_Unit.h"
#include "accounts/PB_View_Unit.h"
#include "reports/RvTKol_Unit.h"
#include "reports/RvTMoein_Unit.h"
#include "reports/RvTTafsil_Unit.h"
#include "reports/RvTRTafsil_Unit.h"
#include "session/AutoUpdate_Unit.h"
#include "vouchers/ReplaceCode_Unit.h"
#include "vouchers/MergSanad_Unit.h"
#include "accounts/TgRelatedMoeins_Unit.h"
#include "accounts/TgrelatedTafsils_Unit.h"
#include "vouchers/DbOptimizer_Unit.h"
#include "vouchers/TeydorehProblems_Unit.h"
#include "accounts/KolGrid_Unit.h"
#include "accounts/MoeinGrid2_Unit.h"
#include "vouchers/Peygiri_Unit.h"
#include "vouchers/SecondaryShow_Unit.h"
#include "treasury/Banks_Unit.h"
#include "treasury/DarCheqsGrid_Unit.h"
#include "treasury/Cost_Unit.h"
#include "treasury/DP_Unit.h"
#include "treasury/DPGrid_Unit.h"
#include "treasury/DC_Unit.h"
#include "treasury/Cheq_Unit.h"
#include "treasury/BankGridVagozar_Unit.h"
#include "treasury/PCheqGrid_Unit.h"
#include "treasury/CustGrid_Unit.h"
#include "treasury/frmCheqGrid_Unit.h"
#include "treasury/DCCheqsGrid_Unit.h"
#include "treasury/PCheq_Unit.h"
#include "accounts/TafsilGrid_Unit.h"
#include "accounts/Riztafsil_Unit.h"
#include "vouchers/SoodZiyan_Unit.h"
#include "vouchers/TeyDorehProblemsShow_Unit.h"
#include "vouchers/PeygiriShow_Unit.h"
#include "accounts/MoeinGrid_Unit.h"
#include "reports/UsedCodes_Unit.h"
#include "session/WorkPlace_Unit.h"
#include "treasury/DarPar_Unit.h"
#include "vouchers/AtfShow_Unit.h"
#include "accounts/TafsilGroup_Unit.h"

// Takes uninitialised memory of the right size and alignment for one window and records how to
// build it later. The reference returned names an object whose lifetime has not begun: until the
// constructor body builds it, other code may store the reference or its address but must not call
// methods or read fields through it. The memory is separate from m_slots, so growth of the vector
// does not move a window.
template <class Window>
Window& Program::reserve()
{
    constexpr auto alignment = std::align_val_t(alignof(Window));
    void* storage = ::operator new(sizeof(Window), alignment);
    try {
        // The lambda captures nothing, so it converts to a plain function pointer and slots for
        // different window types fit in one vector. push_back may throw while growing; the storage
        // is then not yet in any slot, and the catch below is the only place that can free it.
        m_slots.push_back({ storage, sizeof(Window), alignment,
                            [](void* at, Program& prog) -> forms::Form* { return new (at) Window(prog); } });
    } catch (...) {
        ::operator delete(storage, sizeof(Window), alignment);
        throw;
    }
    return *static_cast<Window*>(storage);
}

// Walks the slots backwards, so a window's destructor can still use the windows built before it,
// but no longer those built after it. A null form marks storage in which no window was finished;
// it is freed without a destructor call. Destroying through the base type relies on a virtual
// ~Form(). As the function is noexcept, an exception escaping a window's destructor ends the
// process.
void Program::release() noexcept
{
    for (auto slot = m_slots.rbegin(); slot != m_slots.rend(); ++slot) {
        if (slot->form)
            slot->form->~Form();
        ::operator delete(slot->storage, slot->size, slot->alignment);
    }
    // With the list emptied, a second call finds nothing to destroy or free, and forms() returns
    // an empty list.
    m_slots.clear();
}

// Members are initialised in the order the header declares them, not in the order written here, so
// the two lists should be kept alike. The data module is built while the window references are
// still unbound: its constructor may use services and program_path, or keep the Program reference,
// but must not touch a window.
Program::Program(ui::Services& services, std::filesystem::path program_path)
    : services(services)
    , program_path(std::move(program_path))
    , m_dmHoruf(std::make_unique<TdmHoruf>(*this))
    , dmHoruf(*m_dmHoruf)
    , frmPass(reserve<TfrmPass>())
    , frmSplash(reserve<TfrmSplash>())
    , frmMain(reserve<TfrmMain>())
    , frmKol(reserve<TfrmKol>())
    , frmMoein(reserve<TfrmMoein>())
    , frmTafsil(reserve<TfrmTafsil>())
    , frmSanad(reserve<TfrmSanad>())
    , frmHelp(reserve<TfrmHelp>())
    , frmSStatus(reserve<TfrmSStatus>())
    , frmDelS(reserve<TfrmDelS>())
    , frmChangeSno(reserve<TfrmChangeSno>())
    , frmFixer(reserve<TfrmFixer>())
    , frmFilter(reserve<TfrmFilter>())
    , frmCurrentYear(reserve<TfrmCurrentYear>())
    , frmReport(reserve<TfrmReport>())
    , frmOR(reserve<TfrmOR>())
    , frmORDaftar(reserve<TfrmORDaftar>())
    , frmDaftMoein(reserve<TfrmDaftMoein>())
    , frmTKol(reserve<TfrmTKol>())
    , frmRuzname(reserve<TfrmRuzname>())
    , frmTTafsil(reserve<TfrmTTafsil>())
    , frmTAmaliyat(reserve<TfrmTAmaliyat>())
    , frmTafMos(reserve<TfrmTafMos>())
    , frmDaftTaf(reserve<TfrmDaftTaf>())
    , frmFiltered(reserve<TfrmFiltered>())
    , frmEnding(reserve<TfrmEnding>())
    , frmInputEnding(reserve<TfrmInputEnding>())
    , frmStarting(reserve<TfrmStarting>())
    , frmInputStarting(reserve<TfrmInputStarting>())
    , frmTkol8(reserve<TfrmTkol8>())
    , frmTMoein8(reserve<TfrmTMoein8>())
    , frmRepTitle(reserve<TfrmRepTitle>())
    , frmSPar(reserve<TfrmSPar>())
    , frmAbout(reserve<TfrmAbout>())
    , frmCalender(reserve<TfrmCalender>())
    , frmPassword(reserve<TfrmPassword>())
    , frmGardesh(reserve<TfrmGardesh>())
    , frmDaftRizTaf(reserve<TfrmDaftRizTaf>())
    , frmCopy(reserve<TfrmCopy>())
    , frmSearch(reserve<TfrmSearch>())
    , frmExpiredCheqs(reserve<TfrmExpiredCheqs>())
    , frmAlarmExpired(reserve<TfrmAlarmExpired>())
    , frmChangePass(reserve<TfrmChangePass>())
    , frmTarazEntekhabi(reserve<TfrmTarazEntekhabi>())
    , frmAttachments(reserve<TfrmAttachments>())
    , frmKala(reserve<TfrmKala>())
    , frmCust(reserve<TfrmCust>())
    , frmFactRep(reserve<TfrmFactRep>())
    , frmBList(reserve<TfrmBList>())
    , frmConflictRep(reserve<TfrmConflictRep>())
    , frmLogger(reserve<TfrmLogger>())
    , frmConflict1(reserve<TfrmConflict1>())
    , frmUnit(reserve<TfrmUnit>())
    , frmCompany(reserve<TfrmCompany>())
    , frmDes(reserve<TfrmDes>())
    , frmDesSelect(reserve<TfrmDesSelect>())
    , frmPB_Main(reserve<TfrmPB_Main>())
    , frmPB_Persons(reserve<TfrmPB_Persons>())
    , frmPB_View(reserve<TfrmPB_View>())
    , frmRvTKol(reserve<TfrmRvTKol>())
    , frmRvTMoein(reserve<TfrmRvTMoein>())
    , frmRvTTafsil(reserve<TfrmRvTTafsil>())
    , frmRvTRTafsil(reserve<TfrmRvTRTafsil>())
    , frmAutoUpdate(reserve<TfrmAutoUpdate>())
    , frmReplaceCode(reserve<TfrmReplaceCode>())
    , frmMergSanad(reserve<TfrmMergSanad>())
    , frmTgRelatedMoeins(reserve<TfrmTgRelatedMoeins>())
    , frmTgrelatedTafsils(reserve<TfrmTgrelatedTafsils>())
    , frmDbOptimizer(reserve<TfrmDbOptimizer>())
    , frmTeydorehProblems(reserve<TfrmTeydorehProblems>())
    , frmKolGrid(reserve<TfrmKolGrid>())
    , frmMoeinGrid2(reserve<TfrmMoeinGrid2>())
    , frmPeygiri(reserve<TfrmPeygiri>())
    , frmSecondaryShow(reserve<TfrmSecondaryShow>())
    , frmBanks(reserve<TfrmBanks>())
    , frmDarCheqsGrid(reserve<TfrmDarCheqsGrid>())
    , frmCost(reserve<TfrmCost>())
    , frmDP(reserve<TfrmDP>())
    , frmDPGrid(reserve<TfrmDPGrid>())
    , frmDC(reserve<TfrmDC>())
    , frmCheq(reserve<TfrmCheq>())
    , frmBankGridVagozar(reserve<TfrmBankGridVagozar>())
    , frmPCheqGrid(reserve<TfrmPCheqGrid>())
    , frmCustGrid(reserve<TfrmCustGrid>())
    , frmCheqGrid(reserve<TfrmCheqGrid>())
    , frmDCCheqsGrid(reserve<TfrmDCCheqsGrid>())
    , frmPCheq(reserve<TfrmPCheq>())
    , frmTafsilGrid(reserve<TfrmTafsilGrid>())
    , frmRiztafsil(reserve<TfrmRiztafsil>())
    , frmSoodZiyan(reserve<TfrmSoodZiyan>())
    , frmTeyDorehProblemsShow(reserve<TfrmTeyDorehProblemsShow>())
    , frmPeygiriShow(reserve<TfrmPeygiriShow>())
    , frmMoeinGrid(reserve<TfrmMoeinGrid>())
    , frmUsedCodes(reserve<TfrmUsedCodes>())
    , frmWorkPlace(reserve<TfrmWorkPlace>())
    , frmDarPar(reserve<TfrmDarPar>())
    , frmAtfShow(reserve<TfrmAtfShow>())
    , frmTafsilGroup(reserve<TfrmTafsilGroup>())
{
    // When a constructor throws, ~Program() does not run, so the cleanup has to happen here. If
    // the third window's constructor fails, its form is still null: release() destroys the second
    // window and then the first, frees the storage of every slot, and the exception goes on to the
    // caller.
    try {
        for (Slot& slot : m_slots)
            slot.form = slot.build(slot.storage, *this);
    } catch (...) {
        release();
        throw;
    }
}

// The body runs before the members are destroyed, so the windows go while the data module they may
// refer to is still alive.
Program::~Program()
{
    release();
}

// Returns a fresh list of pointers that the Program still owns; callers must not delete them.
// Called from a window's constructor, it holds null for that window and for those not yet built.
std::vector<forms::Form*> Program::forms()
{
    std::vector<forms::Form*> out;
    out.reserve(m_slots.size());
    for (const Slot& slot : m_slots)
        out.push_back(slot.form);
    return out;
}

// Runs create() window by window and looks at terminated() after each, before the fiscal year
// test, so a handler that ends the program also skips that test. An early return leaves the
// remaining windows built but not created; the destructor still destroys them.
void Program::start()
{
    // Set ahead of the first handler, so that a start cut short after the first window has its
    // title too.
    services.set_application_title("سیستم حسابداری مالی ولموران");
    for (forms::Form* form : forms()) {
        form->create();
        // The refused second copy ends as soon as its message loop would start.
        if (services.terminated())
            return;
        // Every data window is built on the fiscal year that the main window's creation
        // reads after the schema steps; a creation cut short before it (a failed repair)
        // has been reported, and the program ends rather than work in no year.
        if (form == &frmMain && frmMain.strCurrentYear.empty()) {
            // The main window is third in the order, so at this point just the first three windows
            // have had create() run.
            services.terminate();
            return;
        }
    }
}
