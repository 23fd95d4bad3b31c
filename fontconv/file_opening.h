#pragma once
// Opening a file by the name the user gave, as a stream through the file
// services.

#include <memory>
#include <string>

#include "file_stream.h"
#include "file_system.h"

namespace fontconv {

// A stream, or the system's reason it could not be had (stream null).
struct OpenedStream {
  std::unique_ptr<FileStream> stream;
  int error = 0;
  FileFacts facts;  // of the file opened, or tried (a pipe without a writer)
};

// Opens `name` for reading, byte for byte: EISDIR for a directory, ENOENT
// for a name that holds a NUL, ENXIO for a named pipe that nothing writes
// to within a second, ENOMEM when no stream can be made.
OpenedStream OpenForRead(FileSystem& files, const std::string& name);

// True when `name` names something other than a directory that exists.
bool NamesExistingFile(FileSystem& files, const std::string& name);

// Opens `name` for writing, created or truncated to zero length. Fails
// (EEXIST) when it is the very file `input` (by whatever path), which is
// left untouched.
OpenedStream OpenForWrite(FileSystem& files, const std::string& name, const FileFacts& input);

// A stream over the open `fd`, which the stream owns; when none can be
// made, `fd` is closed and the reason is ENOMEM.
OpenedStream StreamOver(FileSystem& files, int fd, FileStream::Use use, const FileFacts& facts,
                        int pending = -1);

}  // namespace fontconv
