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

}  // namespace zev::testing
