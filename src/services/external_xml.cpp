#include "services/external_xml.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"

void readStoredOrShipped(std::string_view name, const std::function<void(const XmlDocument&)>& read) {
    const platform::Files& files = platform::current().files();
    const std::string relative = "package_external_xmls/" + std::string(name) + ".xml";
    const platform::Path shipped = platform::inApplication(relative);
    // A stored copy that cannot be read gives way to the shipped one, so that a spoilt update costs no level or price.
    for (const platform::Path& path : {platform::inStorage(relative), shipped}) {
        std::string fault;
        const std::optional<std::string> text = files.read(path, &fault);
        // A stored file is there only after an update; the game always ships its own.
        if (!text && (path == shipped || files.exists(path)))
            platform::logErrorOnce(files.locate(path).empty() ? "the shipped file " + relative + " is missing"
                                                              : files.locate(path) + " cannot be read: " + fault);
        if (!text)
            continue;
        try {
            read(XmlDocument(*text, files.locate(path)));
            return;
        } catch (const XmlError& error) {
            const bool shippedFollows = path != shipped && files.exists(shipped);
            platform::logErrorOnce(error.what() +
                                   std::string(shippedFollows ? "; the shipped copy is read instead" : ""));
        }
    }
}
