#pragma once
// GISPUBLISHWEB: chosen themes turned into a site for a map server.

void mapPublishWeb();
