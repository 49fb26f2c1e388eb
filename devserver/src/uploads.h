#pragma once

#include <string>

namespace devserver {

class RequestContext;

// Stores the multipart part `field` of the request as an image under a generated name and gives its
// path on this server ("/uploads/<name>"). 422 when the part is missing or its bytes are not a PNG,
// JPEG or WebP image; 413 when it is larger than maxBytes.
std::string storeImageUpload(
    RequestContext &ctx, const std::string &field, const std::string &prefix, std::size_t maxBytes = 5 * 1024 * 1024);

} // namespace devserver
