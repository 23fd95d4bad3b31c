#pragma once
// The result codes of DOS and of its run-time's file operations, as the
// pending I/O result holds them. 0 is success.
namespace stylar {

enum DosCode : int {
  kDosOk = 0,
  kDosFileNotFound = 2,
  kDosPathNotFound = 3,
  kDosTooManyOpenFiles = 4,
  kDosAccessDenied = 5,
  kDosInvalidHandle = 6,
  kDosOutOfMemory = 8,
  kDosInvalidAccessCode = 12,
  kDosInvalidDrive = 15,
  kDosNoMoreFiles = 18,
  kDosAssignToStandardFile = 22,
  kDosGeneralFailure = 31,  // a failure no other code names
  kDosDiskReadError = 100,
  kDosDiskWriteError = 101,
  kDosFileNotAssigned = 102,
  kDosFileNotOpen = 103,
  kDosFileNotOpenForInput = 104,
  kDosWriteProtected = 150,
  kDosDriveNotReady = 152,
  kDosSeekError = 156,
  kDosUnknownMedia = 157,
  kDosSectorNotFound = 158,
  kDosPrinterOutOfPaper = 159,
  kDosDeviceNotReady = 160,
  kDosHardwareFailure = 162,
  kDosDirectoryFull = 241,
  kDosFileSizeOverflow = 242,
};

}  // namespace stylar
