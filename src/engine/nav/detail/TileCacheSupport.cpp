/*
 * Supplies two hooks for a Detour tile cache: a compressor that copies tile bytes unchanged both
 * ways, and a mesh process that marks each polygon before its navmesh data is built.
 */
#include "engine/nav/detail/TileCacheSupport.h"

#include <DetourNavMeshBuilder.h>
#include <cstring>

namespace engine::detail {

dtStatus PlainCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                   unsigned char* compressed, const int maxCompressedSize,
                                   int* compressedSize) {
    // The size test comes before the copy, so a failed call leaves both the destination and
    // compressedSize untouched.
    if (bufferSize > maxCompressedSize) {
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    }
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus PlainCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                     unsigned char* buffer, const int maxBufferSize,
                                     int* bufferSize) {
    if (compressedSize > maxBufferSize) {
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    }
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

void WalkableMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                                  unsigned short* polyFlags) {
    // Detour's default query filter accepts a polygon only if its flags share a bit with the
    // include flags, so one left at 0 would never be found or crossed.
    for (int i = 0; i < params->polyCount; ++i) {
        polyAreas[i] = GROUND_AREA;
        polyFlags[i] = WALK_FLAG;
    }
}

} // namespace engine::detail
