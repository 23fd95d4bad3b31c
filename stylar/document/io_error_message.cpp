/*
 * Turns a result code into one message through a single switch, keeping no state between calls.
 * Some cases join the caller's file, drive or directory name to fixed words, just as it was
 * passed; nothing here looks the names up, so they must belong to the operation that failed.
 */
#include "document/io_error_message.h"

#include <cstdio>

#include "platform/dos_codes.h"

namespace stylar {

Text IoErrorMessage(int code, const Text& file, const Text& drive, const Text& dir) {
  Text message;
  switch (code) {
    case kDosFileNotFound: message = "File " + file + " Not Found!"; break;
    case kDosPathNotFound: message = "Invalid Path!"; break;
    // Differs from the text for kDosFileNotOpen only in its last character, "!" against ".".
    case kDosTooManyOpenFiles: message = "File " + file + " Not Open!"; break;
    case kDosAccessDenied: message = "Access denied to File " + file; break;
    case kDosInvalidHandle: message = file + " is an Invalid File Handle"; break;
    case kDosOutOfMemory: message = "Out of System Memory!"; break;
    case kDosInvalidAccessCode: message = "Invalid File Access Code"; break;
    case kDosInvalidDrive: message = "Invalid Drive Number!"; break;
    case kDosNoMoreFiles: message = "No files found on current drive or directory!"; break;
    case kDosAssignToStandardFile: message = "Assign To Standard Files Not Allowed."; break;
    case kDosDiskReadError: message = drive + "Drive Disk Read Error!"; break;
    case kDosDiskWriteError: message = drive + "Disk Write Error!"; break;
    case kDosFileNotAssigned: message = "File " + file + " Not Assigned."; break;
    case kDosFileNotOpen: message = "File " + file + " Not Open."; break;
    case kDosFileNotOpenForInput: message = "File " + file + " Not Open For Input."; break;
    case kDosWriteProtected: message = drive + "Drive Disk Is Write Protected!"; break;
    case kDosDriveNotReady: message = drive + "Drive NOT Ready!   Please insert a disk."; break;
    case kDosSeekError: message = drive + "Drive Disk Seek Error!"; break;
    case kDosUnknownMedia:
    case kDosHardwareFailure: message = "General Error Reading Disk in Drive " + drive + "!"; break;
    case kDosSectorNotFound: message = drive + "Drive Disk Sector Not Found!"; break;
    case kDosPrinterOutOfPaper: message = "Printer OUT of Paper!"; break;
    case kDosDeviceNotReady: message = "Printer/Peripheral Device NOT Ready!"; break;
    case kDosDirectoryFull: message = dir + " Directory Full!"; break;
    case kDosFileSizeOverflow: message = "File Size Overflow!"; break;
    // Success has no case either, so a caller must ask only after a failure.
    default: {
      char number[16];
      // The number is padded on the left to four places, so 7 becomes three spaces and "7"; a
      // longer one is kept whole, and 16 bytes hold any 32-bit int with its sign.
      std::snprintf(number, sizeof number, "%4d", code);
      // The literal becomes a Text first because + cannot join two character arrays.
      message = Text("Unknown DOS Error Number : ") + number;
    }
  }
  return message;
}

}  // namespace stylar
