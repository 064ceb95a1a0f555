#pragma once

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace engine::detail {

// Tiles are kept as they are: they are small, and copying beats compressing here.
struct PlainCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                        unsigned char* buffer, const int maxBufferSize, int* bufferSize) override;
};

// Every polygon left after carving is plain walkable ground.
struct WalkableMeshProcess : dtTileCacheMeshProcess {
    void process(struct dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override;
};

constexpr unsigned short WALK_FLAG = 1;
constexpr unsigned char GROUND_AREA = 0;

} // namespace engine::detail
