Dunmore_Hill
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Dunmore Hillclimb
  EventName = Dunmore Hillclimb // uphill, one car at a time
  VenueName = Dunmore Estate
  Location = Dunmore
  Length = 1.80 km
  TrackType = Hillclimb
  RaceLaps = 20
  GarageDepth = 2.0
}
