import { FoundryPlanProvider, usePlan } from "./foundry-plan-provider";
import { FoundryProgressChart } from "./foundry-progress-chart";
import { PlanSummary } from "./foundry-plan-summary";
import { ShoppingList } from "./shopping-list";
import { SmithingAbout, SmithingDataSource } from "./smithing-about";
import { StrategyBands } from "./strategy-bands";

export function GiantsFoundryPage() {
  return (
    <>
      <FoundryPlanProvider>
        <div className="space-y-6">
          <PlanSummary />
          <StrategyBands />
          <FoundryProgressChart />
          <ShoppingList />
        </div>
        <FoundryAbout />
      </FoundryPlanProvider>
      <SmithingDataSource />
    </>
  );
}

function FoundryAbout() {
  return <SmithingAbout text={usePlan().result.explanatory} />;
}
