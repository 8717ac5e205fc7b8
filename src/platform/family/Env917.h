#pragma once
// The family's sending-table file for form 0917, env917.txt: one line per stored table of the
// form, naming its sent copy, its name in the sending file and where its key columns stand.
// The family provides the file in the tmp folder; the installer copies it into envio_t.
#include <string>
#include <vector>

namespace zev::family {

// The lines of env917.txt (without line ends), thirteen fields each ended by "|":
// form | stored table | sent table | external name | order | obligatory | place of tip_doc_d |
// of doc_id_d | of formulario | of periodo | of estado | of correl | of semana (0: none).
std::vector<std::string> Env917Lines();

}  // namespace zev::family
