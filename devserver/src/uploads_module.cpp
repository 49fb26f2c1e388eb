/*
 * Stores uploaded images in the uploads directory, serves them over a public route and deletes
 * them again. One name pattern ties these together: the route and the removal are both built from
 * it, so a stored name has to fit it to be reachable later. The extension is chosen from the image
 * bytes at upload and later decides the content type of the answer.
 */
#include "uploads.h"

#include "api_error.h"
#include "crypto.h"
#include "image_check.h"
#include "module.h"
#include "router.h"

#include <httplib.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

namespace devserver {

namespace {

// Neither a slash nor ".." fits, so a matching name stays inside the uploads directory. The prefix
// may hold only lower-case letters and underscores; "logo2" would not match. Users wrap the
// pattern in one more group, which makes group 1 the file name and group 2 the extension.
constexpr const char *kUploadName = R"([a-z_]+-[0-9a-f-]{36}\.(png|jpg|webp))";

std::string mediaType(const std::string &extension)
{
    if (extension == "png")
        return "image/png";
    if (extension == "webp")
        return "image/webp";
    return "image/jpeg";
}

} // namespace

std::string storeImageUpload(
    RequestContext &ctx, const std::string &field, const std::string &prefix, std::size_t maxBytes)
{
    if (!ctx.request.is_multipart_form_data() || !ctx.request.has_file(field.c_str()))
        failValidation("الملف مطلوب", {"body", field}, "missing");
    const auto file = ctx.request.get_file_value(field.c_str());
    // Exactly maxBytes still passes. The size comes before the image check, so an oversized body
    // is not examined.
    if (file.content.size() > maxBytes)
        fail(413, "حجم الصورة أكبر من المسموح");
    const std::string extension = checkedImageExtension(file.content);
    if (extension.empty())
        failValidation("الملف ليس صورة مدعومة (PNG أو JPEG أو WebP)", {"body", field}, "value_error");
    const std::string name = prefix + "-" + crypto::newId() + "." + extension;
    const auto path = ctx.server.uploadsDir / name;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.content.data(), static_cast<std::streamsize>(file.content.size()));
        if (!out)
            throw std::runtime_error("cannot write upload " + path.string());
    }
    return "/uploads/" + name;
}

void removeStoredUpload(const ServerState &state, const Json &url)
{
    static const std::regex pattern(std::string("/uploads/(") + kUploadName + ")");
    std::smatch match;
    const std::string text = url.is_string() ? url.get<std::string>() : std::string();
    // The whole text must match, so a longer path or a full URL is left alone, as is any value
    // that is not a string.
    if (!std::regex_match(text, match, pattern))
        return;
    // With an error code remove() does not throw: a file that is already gone or cannot be deleted
    // goes unreported.
    std::error_code ignored;
    std::filesystem::remove(state.uploadsDir / match[1].str(), ignored);
}

Module uploadsModule()
{
    Module module;
    module.name = "uploads";
    module.routes = [](Router &router) {
        // Image loads carry no token; the generated names are not guessable.
        router.get(
            std::string("/uploads/(") + kUploadName + ")",
            [](RequestContext &ctx) {
                std::ifstream in(ctx.server.uploadsDir / ctx.param(1), std::ios::binary);
                if (!in)
                    failNotFound();
                std::ostringstream bytes;
                bytes << in.rdbuf();
                ctx.response.status = 200;
                // The type comes from the checked bytes the name was given for; browsers must not guess another.
                ctx.response.set_header("X-Content-Type-Options", "nosniff");
                ctx.response.set_content(bytes.str(), mediaType(ctx.param(2)));
            },
            Router::Access::Public);
    };
    return module;
}

} // namespace devserver
