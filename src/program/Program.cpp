#include "program/Program.h"

Program::Program(ui::Services& services, std::filesystem::path program_path)
    : services(services)
    , program_path(std::move(program_path))
{
}

Program::~Program() = default;

std::vector<forms::Form*> Program::forms()
{
    return {
        &frmPass,
        &frmSplash,
        &frmMain,
        &frmKol,
        &frmMoein,
        &frmTafsil,
        &frmSanad,
        &frmHelp,
        &frmSStatus,
        &frmDelS,
        &frmChangeSno,
        &frmFixer,
        &frmFilter,
        &frmCurrentYear,
        &frmReport,
        &frmOR,
        &frmORDaftar,
        &frmDaftMoein,
        &frmTKol,
        &frmRuzname,
        &frmTTafsil,
        &frmTAmaliyat,
        &frmTafMos,
        &frmDaftTaf,
        &frmFiltered,
        &frmEnding,
        &frmInputEnding,
        &frmStarting,
        &frmInputStarting,
        &frmTkol8,
        &frmTMoein8,
        &frmRepTitle,
        &frmSPar,
        &frmAbout,
        &frmCalender,
        &frmPassword,
        &frmGardesh,
        &frmDaftRizTaf,
        &frmCopy,
        &frmSearch,
        &frmExpiredCheqs,
        &frmAlarmExpired,
        &frmChangePass,
        &frmTarazEntekhabi,
        &frmAttachments,
        &frmKala,
        &frmCust,
        &frmFactRep,
        &frmBList,
        &frmConflictRep,
        &frmLogger,
        &frmConflict1,
        &frmUnit,
        &frmCompany,
        &frmDes,
        &frmDesSelect,
        &frmPB_Main,
        &frmPB_Persons,
        &frmPB_View,
        &frmRvTKol,
        &frmRvTMoein,
        &frmRvTTafsil,
        &frmRvTRTafsil,
        &frmAutoUpdate,
        &frmReplaceCode,
        &frmMergSanad,
        &frmTgRelatedMoeins,
        &frmTgrelatedTafsils,
        &frmDbOptimizer,
        &frmTeydorehProblems,
        &frmKolGrid,
        &frmMoeinGrid2,
        &frmPeygiri,
        &frmSecondaryShow,
        &frmBanks,
        &frmDarCheqsGrid,
        &frmCost,
        &frmDP,
        &frmDPGrid,
        &frmDC,
        &frmCheq,
        &frmBankGridVagozar,
        &frmPCheqGrid,
        &frmCustGrid,
        &frmCheqGrid,
        &frmDCCheqsGrid,
        &frmPCheq,
        &frmTafsilGrid,
        &frmRiztafsil,
        &frmSoodZiyan,
        &frmTeyDorehProblemsShow,
        &frmPeygiriShow,
        &frmMoeinGrid,
        &frmUsedCodes,
        &frmWorkPlace,
        &frmDarPar,
        &frmAtfShow,
        &frmTafsilGroup,
    };
}

void Program::start()
{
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
            services.terminate();
            return;
        }
    }
}
