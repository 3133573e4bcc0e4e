#pragma once

#include "platform/ui/services.h"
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

#include <filesystem>
#include <vector>

// The program object: owns the data module and one instance of every window, created in
// start-up order, and reached by every window through its instance names.
class Program final {
public:
    Program(ui::Services& services, std::filesystem::path program_path);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the creation handlers in start-up order; a refused second copy stops after the
    // login window's.
    void start();
    // The windows in creation order.
    std::vector<forms::Form*> forms();

    ui::Services& services;
    const std::filesystem::path program_path;

    TdmHoruf dmHoruf { *this };
    TfrmPass frmPass { *this };
    TfrmSplash frmSplash { *this };
    TfrmMain frmMain { *this };
    TfrmKol frmKol { *this };
    TfrmMoein frmMoein { *this };
    TfrmTafsil frmTafsil { *this };
    TfrmSanad frmSanad { *this };
    TfrmHelp frmHelp { *this };
    TfrmSStatus frmSStatus { *this };
    TfrmDelS frmDelS { *this };
    TfrmChangeSno frmChangeSno { *this };
    TfrmFixer frmFixer { *this };
    TfrmFilter frmFilter { *this };
    TfrmCurrentYear frmCurrentYear { *this };
    TfrmReport frmReport { *this };
    TfrmOR frmOR { *this };
    TfrmORDaftar frmORDaftar { *this };
    TfrmDaftMoein frmDaftMoein { *this };
    TfrmTKol frmTKol { *this };
    TfrmRuzname frmRuzname { *this };
    TfrmTTafsil frmTTafsil { *this };
    TfrmTAmaliyat frmTAmaliyat { *this };
    TfrmTafMos frmTafMos { *this };
    TfrmDaftTaf frmDaftTaf { *this };
    TfrmFiltered frmFiltered { *this };
    TfrmEnding frmEnding { *this };
    TfrmInputEnding frmInputEnding { *this };
    TfrmStarting frmStarting { *this };
    TfrmInputStarting frmInputStarting { *this };
    TfrmTkol8 frmTkol8 { *this };
    TfrmTMoein8 frmTMoein8 { *this };
    TfrmRepTitle frmRepTitle { *this };
    TfrmSPar frmSPar { *this };
    TfrmAbout frmAbout { *this };
    TfrmCalender frmCalender { *this };
    TfrmPassword frmPassword { *this };
    TfrmGardesh frmGardesh { *this };
    TfrmDaftRizTaf frmDaftRizTaf { *this };
    TfrmCopy frmCopy { *this };
    TfrmSearch frmSearch { *this };
    TfrmExpiredCheqs frmExpiredCheqs { *this };
    TfrmAlarmExpired frmAlarmExpired { *this };
    TfrmChangePass frmChangePass { *this };
    TfrmTarazEntekhabi frmTarazEntekhabi { *this };
    TfrmAttachments frmAttachments { *this };
    TfrmKala frmKala { *this };
    TfrmCust frmCust { *this };
    TfrmFactRep frmFactRep { *this };
    TfrmBList frmBList { *this };
    TfrmConflictRep frmConflictRep { *this };
    TfrmLogger frmLogger { *this };
    TfrmConflict1 frmConflict1 { *this };
    TfrmUnit frmUnit { *this };
    TfrmCompany frmCompany { *this };
    TfrmDes frmDes { *this };
    TfrmDesSelect frmDesSelect { *this };
    TfrmPB_Main frmPB_Main { *this };
    TfrmPB_Persons frmPB_Persons { *this };
    TfrmPB_View frmPB_View { *this };
    TfrmRvTKol frmRvTKol { *this };
    TfrmRvTMoein frmRvTMoein { *this };
    TfrmRvTTafsil frmRvTTafsil { *this };
    TfrmRvTRTafsil frmRvTRTafsil { *this };
    TfrmAutoUpdate frmAutoUpdate { *this };
    TfrmReplaceCode frmReplaceCode { *this };
    TfrmMergSanad frmMergSanad { *this };
    TfrmTgRelatedMoeins frmTgRelatedMoeins { *this };
    TfrmTgrelatedTafsils frmTgrelatedTafsils { *this };
    TfrmDbOptimizer frmDbOptimizer { *this };
    TfrmTeydorehProblems frmTeydorehProblems { *this };
    TfrmKolGrid frmKolGrid { *this };
    TfrmMoeinGrid2 frmMoeinGrid2 { *this };
    TfrmPeygiri frmPeygiri { *this };
    TfrmSecondaryShow frmSecondaryShow { *this };
    TfrmBanks frmBanks { *this };
    TfrmDarCheqsGrid frmDarCheqsGrid { *this };
    TfrmCost frmCost { *this };
    TfrmDP frmDP { *this };
    TfrmDPGrid frmDPGrid { *this };
    TfrmDC frmDC { *this };
    TfrmCheq frmCheq { *this };
    TfrmBankGridVagozar frmBankGridVagozar { *this };
    TfrmPCheqGrid frmPCheqGrid { *this };
    TfrmCustGrid frmCustGrid { *this };
    TfrmCheqGrid frmCheqGrid { *this };
    TfrmDCCheqsGrid frmDCCheqsGrid { *this };
    TfrmPCheq frmPCheq { *this };
    TfrmTafsilGrid frmTafsilGrid { *this };
    TfrmRiztafsil frmRiztafsil { *this };
    TfrmSoodZiyan frmSoodZiyan { *this };
    TfrmTeyDorehProblemsShow frmTeyDorehProblemsShow { *this };
    TfrmPeygiriShow frmPeygiriShow { *this };
    TfrmMoeinGrid frmMoeinGrid { *this };
    TfrmUsedCodes frmUsedCodes { *this };
    TfrmWorkPlace frmWorkPlace { *this };
    TfrmDarPar frmDarPar { *this };
    TfrmAtfShow frmAtfShow { *this };
    TfrmTafsilGroup frmTafsilGroup { *this };
};
