#pragma once
// The taxpayers the tests declare under, each named once by who it is. Every RUC passes the
// check digit.

namespace zev::testing {

// ALFA S.A., the declarant when any valid RUC will do.
inline constexpr const char* kRucAlfa = "20500000008";
// EMPRESA DE DEMOSTRACION S.A.C., the taxpayer a new family is made with.
inline constexpr const char* kRucDemostracion = "20100070970";
// The taxpayer of the summary printer's example line, whose files the imports read.
inline constexpr const char* kRucEjemplo = "20100066603";
// EMPRESA DE PRUEBA SAC, whose declaration the printed report lays out.
inline constexpr const char* kRucPrueba = "20100000009";
// DISTRIBUIDORA DEL SUR S.A., a supplier among a box's counterparts.
inline constexpr const char* kRucDistribuidora = "20600000013";
// BETA S.A.C., a second taxpayer of the same family, whose declaration must stay as it was.
inline constexpr const char* kRucBeta = "20601234565";
// GAMMA E.I.R.L., a third, whose RUC sorts before the others.
inline constexpr const char* kRucGamma = "20131312955";
// OTRA EMPRESA, typed by hand into the windows.
inline constexpr const char* kRucOtraEmpresa = "20111111112";

}  // namespace zev::testing
