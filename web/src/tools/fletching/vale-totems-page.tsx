import { ValeTotemsAbout, ValeTotemsDataSource } from "./vale-totems-about";
import { ValeTotemsPlanProvider } from "./vale-totems-plan-provider";
import { ValeTotemsRateTable } from "./vale-totems-rate-table";

export function ValeTotemsPage() {
  return (
    <>
      <ValeTotemsPlanProvider>
        <ValeTotemsRateTable />
        <ValeTotemsAbout />
      </ValeTotemsPlanProvider>
      <ValeTotemsDataSource />
    </>
  );
}
