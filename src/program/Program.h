/*
 * Declares the object through which the windows find one another, the data module and the front
 * end's services. The references are public but the ownership behind them is private: m_dmHoruf
 * owns the data module and m_slots the windows. Construction builds the windows, and a separate
 * call to start() runs their creation handlers. The order of the member declarations is part of
 * the design, as it fixes both initialisation and teardown.
 */
#pragma once

#include "platform/ui/services.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

namespace forms {
class Form;
}

// Forward declarations are enough for the references and pointers below, so a window's header can
// include this one without pulling in the other windows. Code that uses a window's members must
// include that window's own header.
class TdmHoruf;
class TfrmPass;
class TfrmSplash;
class TfrmMain;
class TfrmKol;
class TfrmMoein;
class TfrmTafsil;
class TfrmSanad;
class TfrmHelp;
class TfrmSStatus;
class TfrmDelS;
class TfrmChangeSno;
class TfrmFixer;
class TfrmFilter;
class TfrmCurrentYear;
class TfrmReport;
class TfrmOR;
class TfrmORDaftar;
class TfrmDaftMoein;
class TfrmTKol;
class TfrmRuzname;
class TfrmTTafsil;
class TfrmTAmaliyat;
class TfrmTafMos;
class TfrmDaftTaf;
class TfrmFiltered;
class TfrmEnding;
class TfrmInputEnding;
class TfrmStarting;
class TfrmInputStarting;
class TfrmTkol8;
class TfrmTMoein8;
class TfrmRepTitle;
class TfrmSPar;
class TfrmAbout;
class TfrmCalender;
class TfrmPassword;
class TfrmGardesh;
class TfrmDaftRizTaf;
class TfrmCopy;
class TfrmSearch;
class TfrmExpiredCheqs;
class TfrmAlarmExpired;
class TfrmChangePass;
class TfrmTarazEntekhabi;
class TfrmAttachments;
class TfrmKala;
class TfrmCust;
class TfrmFactRep;
class TfrmBList;
class TfrmConflictRep;
class TfrmLogger;
class TfrmConflict1;
class TfrmUnit;
class TfrmCompany;
class TfrmDes;
class TfrmDesSelect;
class TfrmPB_Main;
class TfrmPB_Persons;
class TfrmPB_View;
class TfrmRvTKol;
class TfrmRvTMoein;
class TfrmRvTTafsil;
class TfrmRvTRTafsil;
class TfrmAutoUpdate;
class TfrmReplaceCode;
class TfrmMergSanad;
class TfrmTgRelatedMoeins;
class TfrmTgrelatedTafsils;
class TfrmDbOptimizer;
class TfrmTeydorehProblems;
class TfrmKolGrid;
class TfrmMoeinGrid2;
class TfrmPeygiri;
class TfrmSecondaryShow;
class TfrmBanks;
class TfrmDarCheqsGrid;
class TfrmCost;
class TfrmDP;
class TfrmDPGrid;
class TfrmDC;
class TfrmCheq;
class TfrmBankGridVagozar;
class TfrmPCheqGrid;
class TfrmCustGrid;
class TfrmCheqGrid;
class TfrmDCCheqsGrid;
class TfrmPCheq;
class TfrmTafsilGrid;
class TfrmRiztafsil;
class TfrmSoodZiyan;
class TfrmTeyDorehProblemsShow;
class TfrmPeygiriShow;
class TfrmMoeinGrid;
class TfrmUsedCodes;
class TfrmWorkPlace;
class TfrmDarPar;
class TfrmAtfShow;
class TfrmTafsilGroup;

// The program object: owns the data module and one instance of every window, created in
// start-up order, and reached by every window through its instance names.
class Program final {
public:
    // Keeps a reference to services, which must outlive the Program. An exception from a window's
    // constructor passes to the caller after the windows already built are destroyed.
    Program(ui::Services& services, std::filesystem::path program_path);
    // Defined in Program.cpp, where TdmHoruf is a complete type, as the unique_ptr needs in order
    // to delete it.
    ~Program();
    // A copy would own the same storage twice, and its references would still name the first
    // Program's windows. Deleting the copy also leaves the class without a move.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the creation handlers in start-up order; a refused second copy stops after the
    // login window's.
    void start();
    // The windows in creation order.
    std::vector<forms::Form*> forms();

    ui::Services& services;
    // Declared ahead of the data module and the windows, so their constructors can already read
    // it.
    const std::filesystem::path program_path;

private:
    // A window's storage, taken and bound to its name before the first window is built: a
    // window's constructor may keep a reference to one built after it, as it could to a
    // later member of one object.
    struct Slot {
        void* storage;
        // Size and alignment are kept because the storage must be given back with the same values
        // it was taken with, and the slot no longer knows the window's type.
        std::size_t size;
        std::align_val_t alignment;
        // Constructs the slot's window type in the storage and returns it as its base; this is
        // where the type lost in the slot is remembered.
        forms::Form* (*build)(void* storage, Program& prog);
        // Kept beside storage because the base part need not lie at the start of the window:
        // destruction goes through form, freeing through storage.
        forms::Form* form = nullptr;   // once built
    };
    // The definition is in Program.cpp, so it can be used only there, where the window types are
    // complete.
    template <class Window> Window& reserve();
    // The windows built so far, the last first, and every window's storage.
    void release() noexcept;

    // Declared before m_slots and the references, so it exists before any window is built and is
    // destroyed after them.
    std::unique_ptr<TdmHoruf> m_dmHoruf;
    // Must stay above the window references: their initialisers call reserve(), which appends
    // here, so the vector has to be constructed already.
    std::vector<Slot> m_slots;   // in creation order

public:
    TdmHoruf& dmHoruf;
    // From here down, the declaration order is the start-up order, since each initialiser reserves
    // the next slot. A new window needs its declaration at the wanted place here and a reserve()
    // call at the same place in the constructor's list.
    TfrmPass& frmPass;
    TfrmSplash& frmSplash;
    // Its position decides which windows are created before start() checks that a fiscal year was
    // read.
    TfrmMain& frmMain;
    TfrmKol& frmKol;
    TfrmMoein& frmMoein;
    TfrmTafsil& frmTafsil;
    TfrmSanad& frmSanad;
    TfrmHelp& frmHelp;
    TfrmSStatus& frmSStatus;
    TfrmDelS& frmDelS;
    TfrmChangeSno& frmChangeSno;
    TfrmFixer& frmFixer;
    TfrmFilter& frmFilter;
    TfrmCurrentYear& frmCurrentYear;
    TfrmReport& frmReport;
    TfrmOR& frmOR;
    TfrmORDaftar& frmORDaftar;
    TfrmDaftMoein& frmDaftMoein;
    TfrmTKol& frmTKol;
    TfrmRuzname& frmRuzname;
    TfrmTTafsil& frmTTafsil;
    TfrmTAmaliyat& frmTAmaliyat;
    TfrmTafMos& frmTafMos;
    TfrmDaftTaf& frmDaftTaf;
    TfrmFiltered& frmFiltered;
    TfrmEnding& frmEnding;
    TfrmInputEnding& frmInputEnding;
    TfrmStarting& frmStarting;
    TfrmInputStarting& frmInputStarting;
    TfrmTkol8& frmTkol8;
    TfrmTMoein8& frmTMoein8;
    TfrmRepTitle& frmRepTitle;
    TfrmSPar& frmSPar;
    TfrmAbout& frmAbout;
    TfrmCalender& frmCalender;
    TfrmPassword& frmPassword;
    TfrmGardesh& frmGardesh;
    TfrmDaftRizTaf& frmDaftRizTaf;
    TfrmCopy& frmCopy;
    TfrmSearch& frmSearch;
    TfrmExpiredCheqs& frmExpiredCheqs;
    TfrmAlarmExpired& frmAlarmExpired;
    TfrmChangePass& frmChangePass;
    TfrmTarazEntekhabi& frmTarazEntekhabi;
    TfrmAttachments& frmAttachments;
    TfrmKala& frmKala;
    TfrmCust& frmCust;
    TfrmFactRep& frmFactRep;
    TfrmBList& frmBList;
    TfrmConflictRep& frmConflictRep;
    TfrmLogger& frmLogger;
    TfrmConflict1& frmConflict1;
    TfrmUnit& frmUnit;
    TfrmCompany& frmCompany;
    TfrmDes& frmDes;
    TfrmDesSelect& frmDesSelect;
    TfrmPB_Main& frmPB_Main;
    TfrmPB_Persons& frmPB_Persons;
    TfrmPB_View& frmPB_View;
    TfrmRvTKol& frmRvTKol;
    TfrmRvTMoein& frmRvTMoein;
    TfrmRvTTafsil& frmRvTTafsil;
    TfrmRvTRTafsil& frmRvTRTafsil;
    TfrmAutoUpdate& frmAutoUpdate;
    TfrmReplaceCode& frmReplaceCode;
    TfrmMergSanad& frmMergSanad;
    TfrmTgRelatedMoeins& frmTgRelatedMoeins;
    TfrmTgrelatedTafsils& frmTgrelatedTafsils;
    TfrmDbOptimizer& frmDbOptimizer;
    TfrmTeydorehProblems& frmTeydorehProblems;
    TfrmKolGrid& frmKolGrid;
    TfrmMoeinGrid2& frmMoeinGrid2;
    TfrmPeygiri& frmPeygiri;
    TfrmSecondaryShow& frmSecondaryShow;
    TfrmBanks& frmBanks;
    TfrmDarCheqsGrid& frmDarCheqsGrid;
    TfrmCost& frmCost;
    TfrmDP& frmDP;
    TfrmDPGrid& frmDPGrid;
    TfrmDC& frmDC;
    TfrmCheq& frmCheq;
    TfrmBankGridVagozar& frmBankGridVagozar;
    TfrmPCheqGrid& frmPCheqGrid;
    TfrmCustGrid& frmCustGrid;
    TfrmCheqGrid& frmCheqGrid;
    TfrmDCCheqsGrid& frmDCCheqsGrid;
    TfrmPCheq& frmPCheq;
    TfrmTafsilGrid& frmTafsilGrid;
    TfrmRiztafsil& frmRiztafsil;
    TfrmSoodZiyan& frmSoodZiyan;
    TfrmTeyDorehProblemsShow& frmTeyDorehProblemsShow;
    TfrmPeygiriShow& frmPeygiriShow;
    TfrmMoeinGrid& frmMoeinGrid;
    TfrmUsedCodes& frmUsedCodes;
    TfrmWorkPlace& frmWorkPlace;
    TfrmDarPar& frmDarPar;
    TfrmAtfShow& frmAtfShow;
    TfrmTafsilGroup& frmTafsilGroup;
};
